// Level 175: the chameleon wants a new look, and no paint here gives it one: the shell's own
// skins button does. While the level shows, that button lets taps through to the level's.
#include "gesture_level.h"
#include "platform/ui/button.h"
#include "toolkit/shell_button_cover.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level175 : public GestureLevel<Level175> {
public:
    // The level's own button, put exactly under the shell's skins button.
    Ref<Button> btn;
    // Taken from the shell each time the level shows.
    Ref<Button> _skinBtn;

    void Correct() {
        if (isPassed) return;
        GestureLevel::Correct();
        // Won, the level has no more use for the button: the skins open again at once.
        _cover.give_back(other_holder());
    }

protected:
    void on_enable() override {
        LevelScript::on_enable();
        UIManager* ui = UIManager::instance.get();
        _skinBtn = ui ? ui->play_SkinButton.get() : nullptr;
        Button* shell = _skinBtn.get();
        if (Button* mine = btn.get()) ShellButtonCover::place_under(mine->game_object(), shell);
        if (!isPassed) _cover.take(shell, other_holder());
    }

    void on_disable() override { _cover.give_back(other_holder()); }

private:
    const ShellButtonCover* other_holder() const {
        return ShellButtonCover::other_holder<Level175, &Level175::_cover>(this);
    }

    ShellButtonCover _cover;
};

void register_Level175(TypeRegistry& r) {
    register_gesture_level<Level175>(r.add<Level175>("Level175").base<LevelScript>())
        .field("btn", &Level175::btn);
}

}  // namespace wz::game
