// Level 112: write 35.89 % as a decimal: 0.3589, with the decimal separator the device uses.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace wz::game {

// A number written the way the device writes them, or nothing: the other separator, letters or
// a number too big for a float are not numbers here.
inline std::optional<float> parse_device_decimal(std::string_view text, char separator) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::string plain(text);
    for (char& c : plain) {
        if (c == separator)
            c = '.';
        else if (c == '.')
            return std::nullopt;  // a point where the device writes a comma
    }
    if (plain.front() == '+') plain.erase(0, 1);
    float value = 0;
    const char* end = plain.data() + plain.size();
    auto [at, ec] = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

class Level112 : public ComponentOf<Level112, LevelScript> {
public:
    static constexpr float kAnswer = 0.3589f;
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<InputField> inputField;
    Ref<Button> OkBtn;

    void start() override {
        if (!StartContract()) return;
        if (Button* ok = OkBtn.get()) {
            ok->on_click.remove_all_listeners();
            ok->on_click.add_listener([this] { OnOkButtonClick(); }, this);
        }
    }

    void OnOkButtonClick() {
        InputField* field = inputField.get();
        if (!field || field->text.empty()) return;
        const auto value =
            parse_device_decimal(field->text, engine()->services().device.decimal_separator());
        if (!value) return;  // not a number: no verdict
        if (*value == kAnswer)
            Correct();
        else
            Wrong();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }

    void Wrong() {
        if (isPassed) return;
        ShowWrong(wrong.get());
        if (InputField* field = inputField.get()) field->clear();
    }
};

void register_Level112(TypeRegistry& r) {
    r.add<Level112>("Level112")
        .base<LevelScript>()
        .field("correct", &Level112::correct)
        .field("wrong", &Level112::wrong)
        .field("inputField", &Level112::inputField)
        .field("OkBtn", &Level112::OkBtn)
        .handler("OnOkButtonClick", &Level112::OnOkButtonClick)
        .handler("Correct", &Level112::Correct)
        .handler("Wrong", &Level112::Wrong);
}

}  // namespace wz::game
