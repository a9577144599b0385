// Levels 33 and 37 are answered on the play screen's level label, which the shell owns.
#pragma once

#include <string>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "toolkit/shell_press.h"

namespace wz::game {

// The shell's level label, by the name the game gives it.
inline constexpr const char* kLevelLabelName = "Level_Text";

inline GameObject* find_level_label(Scene& scene) {
    GameObject* label = scene.find(kLevelLabelName);
    if (!label) Log::error(std::string("level: no \"") + kLevelLabelName + "\" on screen to press");
    return label;
}

// Levels 33 and 37 are one puzzle with two questions: a press on the label latches and
// succeeds; the decoys only show the wrong mark (after a pass the input mask covers them).
template <class Level>
class LevelLabelPress : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> correctArea;

    void start() override {
        correctArea = find_level_label(*this->scene());
        this->StartContract();
    }

    void update(float) override {
        if (this->isPassed || !primary_pressed_on(this->engine()->input(), correctArea.get()))
            return;
        this->isPassed = true;
        Correct();
    }

    // Latched by the press on the label; this gives the success steps.
    void Correct() { this->Succeed(correct.get(), kPassDelay); }
    void Wrong(GameObject* wrong) { this->ShowWrong(wrong); }

    static void Register(TypeRegistry& r, const std::string& name) {
        r.add<Level>(name)
            .template base<LevelScript>()
            .field("correct", static_cast<Ref<GameObject> Level::*>(&Level::correct))
            .field("correctArea", static_cast<Ref<GameObject> Level::*>(&Level::correctArea))
            .handler("Correct", static_cast<void (Level::*)()>(&Level::Correct))
            .handler("Wrong", static_cast<void (Level::*)(GameObject*)>(&Level::Wrong));
    }
};

}  // namespace wz::game
