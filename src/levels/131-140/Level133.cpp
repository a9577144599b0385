// Level 133: the lock opens with a key, and the only real one is the shell's own key button.
#include <string>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "toolkit/shell_button_cover.h"
#include "toolkit/shell_press.h"
#include "ui/ui_manager.h"

namespace wz::game {

// The shell's key button, by the name the game gives it.
inline constexpr const char* kKeyButtonName = "Key_Button";

class Level133 : public ComponentOf<Level133, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> locked;
    Ref<GameObject> unlocked;
    Ref<GameObject> correctArea;

    void start() override {
        correctArea = scene()->find(kKeyButtonName);
        if (!correctArea) Log::error(std::string("level: no \"") + kKeyButtonName + "\" on screen");
        StartContract();
    }

    void update(float) override {
        if (isPassed || !primary_pressed_on(engine()->input(), correctArea.get())) return;
        isPassed = true;
        Correct();
    }

    // Latched by the press on the key button.
    void Correct() {
        if (GameObject* l = locked.get()) l->set_active(false);
        if (GameObject* u = unlocked.get()) u->set_active(true);
        Succeed(correct.get(), kPassDelay);
    }

    // The keys drawn in the scene fit nothing.
    void Wrong() { CanonicalWrong(wrong.get()); }

protected:
    // While the level shows, a press on the key button is the answer, not a way into the key
    // store; whatever hides the level gives the shell its button back.
    void on_enable() override {
        LevelScript::on_enable();
        UIManager* ui = UIManager::instance.get();
        _keyCover.take(ui ? ui->keyButton.get() : nullptr,
                       ShellButtonCover::other_holder<Level133, &Level133::_keyCover>(this));
    }
    void on_disable() override {
        _keyCover.give_back(ShellButtonCover::other_holder<Level133, &Level133::_keyCover>(this));
    }

private:
    ShellButtonCover _keyCover;
};

void register_Level133(TypeRegistry& r) {
    r.add<Level133>("Level133")
        .base<LevelScript>()
        .field("correct", &Level133::correct)
        .field("wrong", &Level133::wrong)
        .field("locked", &Level133::locked)
        .field("unlocked", &Level133::unlocked)
        .field("correctArea", &Level133::correctArea)
        .handler("Correct", &Level133::Correct)
        .handler("Wrong", &Level133::Wrong);
}

}  // namespace wz::game
