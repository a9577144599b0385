// Level 136: type how many hours a day has.
#include <string>

#include "core/level_script.h"
#include "core/object_names.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace wz::game {

class Level136 : public ComponentOf<Level136, LevelScript> {
public:
    static constexpr int kAnswer = 24;
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<InputField> inputField;
    Ref<Button> OkBtn;

    void start() override {
        if (Button* ok = OkBtn.get()) {
            ok->on_click.remove_all_listeners();
            ok->on_click.add_listener([this] { OnOkButtonClick(); }, this);
        }
        StartContract();
    }

    void OnOkButtonClick() {
        InputField* field = inputField.get();
        if (!field || field->text.empty()) return;
        // Text that is no whole number, or one past what an int holds, is not judged at all.
        const auto value = parse_int(field->text);
        if (!value) return;
        if (*value == kAnswer) {
            CanonicalCorrect(correct.get(), kPassDelay);
            return;
        }
        CanonicalWrong(wrong.get());
        field->clear();
    }
};

void register_Level136(TypeRegistry& r) {
    r.add<Level136>("Level136")
        .base<LevelScript>()
        .field("correct", &Level136::correct)
        .field("wrong", &Level136::wrong)
        .field("inputField", &Level136::inputField)
        .field("OkBtn", &Level136::OkBtn)
        .handler("OnOkButtonClick", &Level136::OnOkButtonClick);
}

}  // namespace wz::game
