// Level 217: no key lies in the scene, yet the top bar shows one: the shell's own key button
// opens the door. While the level shows, that button lets taps fall through to the level's.
#include "levels/211-220/door_level.h"
#include "platform/ui/button.h"
#include "toolkit/shell_button_cover.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level217 : public DoorLevel<Level217> {
public:
    // The level's own button, put exactly under the shell's key button.
    Ref<Button> keyBtn;
    Ref<GameObject> openDoor;
    Ref<GameObject> closeDoor;

    void onKeyClk() {
        if (isPassed) return;
        // Won, the level has no more use for the button: the key store opens again at once.
        _cover.give_back(other_holder());
        if (GameObject* open = openDoor.get()) open->set_active(true);
        if (GameObject* closed = closeDoor.get()) closed->set_active(false);
        if (Button* mine = keyBtn.get()) mine->game_object()->set_active(false);
        showCorrect(0);
    }

protected:
    // Whatever hides the level unsolved (leaving it, a panel over the play screen) gives the
    // shell its button back, and showing it again takes it anew.
    void on_enable() override {
        LevelScript::on_enable();
        UIManager* ui = UIManager::instance.get();
        Button* shell = ui ? ui->keyButton.get() : nullptr;
        if (Button* mine = keyBtn.get()) ShellButtonCover::place_under(mine->game_object(), shell);
        if (!isPassed) _cover.take(shell, other_holder());
    }

    void on_disable() override { _cover.give_back(other_holder()); }

private:
    const ShellButtonCover* other_holder() const {
        return ShellButtonCover::other_holder<Level217, &Level217::_cover>(this);
    }

    ShellButtonCover _cover;
};

void register_Level217(TypeRegistry& r) {
    register_door_level(r.add<Level217>("Level217"))
        .field("keyBtn", &Level217::keyBtn)
        .field("openDoor", &Level217::openDoor)
        .field("closeDoor", &Level217::closeDoor)
        .handler("onKeyClk", &Level217::onKeyClk);
}

}  // namespace wz::game
