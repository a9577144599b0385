// Level 20: the answer is the shell's own hint button; the level hides its button beneath it.
#include "core/level_script.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "toolkit/shell_button_cover.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level20 : public ComponentOf<Level20, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    // The level's own button, dressed as the shell's hint button and put exactly under it.
    Ref<Button> hintButton;

    void start() override {
        // No hint texts: the hint button is the answer here, not a way to buy help.
        StartContract(/*prepare_hints=*/false, /*clear_latch=*/false);
        Button* mine = hintButton.get();
        if (!mine) return;
        ShellButtonCover::place_under(mine->game_object(), shell_hint_button());
        mine->on_click.add_listener([this] { Correct(); }, this);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }

protected:
    // While the level shows, a tap on the shell's hint button falls through to ours. Whatever
    // hides the level (leaving it, the key store over the play screen) gives the shell its
    // button back.
    void on_enable() override {
        LevelScript::on_enable();
        _cover.take(shell_hint_button(), other_holder());
    }

    void on_disable() override { _cover.give_back(other_holder()); }

private:
    static Button* shell_hint_button() {
        UIManager* ui = UIManager::instance.get();
        return ui ? ui->hintButton.get() : nullptr;
    }

    const ShellButtonCover* other_holder() const {
        return ShellButtonCover::other_holder<Level20, &Level20::_cover>(this);
    }

    ShellButtonCover _cover;
};

void register_Level20(TypeRegistry& r) {
    r.add<Level20>("Level20")
        .base<LevelScript>()
        .field("correct", &Level20::correct)
        .field("hintButton", &Level20::hintButton)
        .handler("Correct", &Level20::Correct);
}

}  // namespace wz::game
