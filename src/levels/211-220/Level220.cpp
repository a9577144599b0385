// Level 220: the door wants a code; the lamp, once lit, shows it on the wall.
#include <string>

#include "core/object_names.h"
#include "levels/211-220/door_level.h"
#include "platform/ui/input_field.h"

namespace wz::game {

class Level220 : public DoorLevel<Level220> {
public:
    static constexpr int kCode = 8065;
    static constexpr float kCorrectDelay = 1.f;

    Ref<InputField> inputFd;
    Ref<GameObject> lamp;
    Ref<GameObject> lightLamp;
    Ref<GameObject> openDoor;
    Ref<GameObject> closeDoor;

    void onLampClk() {
        if (GameObject* off = lamp.get()) off->set_active(false);
        if (GameObject* on = lightLamp.get()) on->set_active(true);
    }

    void onCloseDoorClk() {
        if (InputField* field = inputFd.get()) field->game_object()->set_active(true);
    }

    // Judged as it is typed: the door opens on the last digit, before the edit ends.
    void onInput(std::string text) {
        if (isPassed || !IsCode(text)) return;
        showCorrect(kCorrectDelay);
        if (GameObject* open = openDoor.get()) open->set_active(true);
        if (GameObject* closed = closeDoor.get()) closed->set_active(false);
    }

    // Anything else left in the field when the edit ends is wrong, words included.
    void onInputEnd(std::string text) {
        if (isPassed) return;
        if (IsCode(text)) {
            onInput(std::move(text));
            return;
        }
        Wrong();
    }

private:
    static bool IsCode(const std::string& text) {
        const auto value = parse_int(text);
        return value && *value == kCode;
    }
};

void register_Level220(TypeRegistry& r) {
    register_door_level(r.add<Level220>("Level220"))
        .field("inputFd", &Level220::inputFd)
        .field("lamp", &Level220::lamp)
        .field("lightLamp", &Level220::lightLamp)
        .field("openDoor", &Level220::openDoor)
        .field("closeDoor", &Level220::closeDoor)
        .handler("onLampClk", &Level220::onLampClk)
        .handler("onCloseDoorClk", &Level220::onCloseDoorClk)
        .handler("onInput", &Level220::onInput)
        .handler("onInputEnd", &Level220::onInputEnd);
}

}  // namespace wz::game
