// LanguageManager: the device's language (or the scene's override) and the table column it reads.
#include "localization/language_manager.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

// Cuts at whichever separator comes first, so "en.UTF-8" gives "en". With no separator
// find_first_of returns npos and substr keeps the whole name; an empty locale stays empty.
std::string locale_language_code(const std::string& locale) {
    const size_t end = locale.find_first_of("_-.@");
    return locale.substr(0, end);
}

// The order matters: LoadStringXml picks its column from language and, when that is Unknown, from
// locale_code_, so both must be set before it runs.
void LanguageManager::awake() {
    if (!instance) instance = this;
    const DeviceInfo& device = engine()->services().device;
    locale_code_ = locale_language_code(device.locale);
    language = choose_language(myLanguage, system_language_from_code(device.system_language));
    Log::info(std::string("************** current language : ") + language_name(language) +
              " ***************");
    LoadStringXml();
}

void LanguageManager::on_destroy() {
    // A second manager never took the slot in awake, so its destruction must leave the first one
    // registered.
    if (instance.get() == this) instance.reset();
}

bool LanguageManager::IsHindiOnAndroid() {
    Log::info("========" + locale_code_);
    return locale_code_is_hindi(locale_code_);
}

void LanguageManager::LoadStringXml() {
    const Resources& resources = engine()->services().resources;
    std::optional<std::string> text = std::move(prepared_table_);
    std::shared_ptr<const pugi::xml_document> parsed = std::move(prepared_document_);
    // Moving out of an optional leaves it engaged, so without this reset the next load would take
    // the moved-from string for a table instead of reading the file.
    prepared_table_.reset();
    prepared_document_.reset();
    if (!text) text = resources.read_text(kStringTablePath);
    if (!text) {
        Log::error(std::string("string table: cannot read ") + kStringTablePath + " in " +
                   resources.root() + "; no level texts this run");
        // Returning here leaves stringDict as it was before the call.
        return;
    }
    // The && keeps the Hindi check, and the line it logs, to runs whose language is Unknown.
    const bool hindi = language == TextLanguage::Unknown && IsHindiOnAndroid();
    const std::string_view column = column_for(language, hindi);
    if (parsed)
        stringDict.load(*parsed, column, kStringTablePath);
    else
        stringDict.load(*text, column, kStringTablePath);
}

void LanguageManager::ResetClassState() {
    instance.reset();
    language = TextLanguage::English;
    stringDict = StringTable();
    locale_code_.clear();
    prepared_table_.reset();
    prepared_document_.reset();
}

void register_language_manager_type(TypeRegistry& r) {
    r.add<LanguageManager>("LanguageManager").field("myLanguage", &LanguageManager::myLanguage);
}

}  // namespace wz::game
