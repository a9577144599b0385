// The language of this run and the level texts in it, chosen once at start-up.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "localization/string_table.h"
#include "localization/text_language.h"
#include "platform/reflect/type_registry.h"

namespace wz::game {

// Where the string table is packaged, under the content folder.
inline constexpr const char* kStringTablePath = "Xml/Wizzle.xml";

class LanguageManager : public ComponentOf<LanguageManager> {
public:
    static inline Ref<LanguageManager> instance;
    static inline TextLanguage language = TextLanguage::English;
    // The level texts of the chosen column (StringClass.stringDict).
    static inline StringTable stringDict;

    // The scene's override (MyLanguage); 0 or anything outside 1-20 follows the device.
    int myLanguage = 0;

    // True when the device locale's language code is exactly "hi"; logs the code it saw.
    static bool IsHindiOnAndroid();
    // The text of a level text id; a missing id gives "" and a log line naming it.
    static const std::string& Text(int id) { return stringDict.text(id); }

    void LoadStringXml();
    // The table's text as a background load has already read it, for the next LoadStringXml to
    // take instead of reading the file again.
    // With the document it parsed to, when it did, so the table is not parsed a second time.
    static void UsePreparedTable(std::string xml_text,
                                 std::shared_ptr<const pugi::xml_document> parsed = nullptr) {
        prepared_table_ = std::move(xml_text);
        prepared_document_ = std::move(parsed);
    }

    static void ResetClassState();

protected:
    void awake() override;
    void on_destroy() override;

private:
    // The device's locale language code, read once per boot for IsHindiOnAndroid.
    static inline std::string locale_code_;
    static inline std::optional<std::string> prepared_table_;
    static inline std::shared_ptr<const pugi::xml_document> prepared_document_;
};

// The language part of a locale name: "hi" of "hi_IN", "pt" of "pt-BR".
std::string locale_language_code(const std::string& locale);

void register_language_manager_type(TypeRegistry& registry);

}  // namespace wz::game
