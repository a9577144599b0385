// Level 20: the answer is the shell's own hint button; the level hides its button beneath it.
#include "core/level_script.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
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
        if (Button* shell = shell_hint_button())
            mine->game_object()->rect().set_world_position(
                shell->game_object()->rect().world_position());
        mine->on_click.add_listener([this] { Correct(); }, this);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }

protected:
    // While the level shows, a tap on the shell's hint button falls through to ours. Whatever
    // hides the level (leaving it, the key store over the play screen) gives the shell its
    // button back.
    void on_enable() override {
        LevelScript::on_enable();
        Button* shell = shell_hint_button();
        Image* image = shell ? shell->game_object()->get_component<Image>() : nullptr;
        if (!image) return;
        // The old layout goes only at the end of the frame that makes the new one, so two of
        // these can overlap: the flag the shell really had is the first one's to keep.
        const Level20* other = other_live_level();
        _shellImage = image;
        _shellRaycast = other ? other->_shellRaycast : image->raycast_target;
        image->raycast_target = false;
    }

    void on_disable() override {
        Image* image = _shellImage.get();
        _shellImage.reset();
        if (!image || other_live_level()) return;
        image->raycast_target = _shellRaycast;
    }

private:
    static Button* shell_hint_button() {
        UIManager* ui = UIManager::instance.get();
        return ui ? ui->hintButton.get() : nullptr;
    }

    // Another Level20 that is showing and holds the shell's button, if there is one.
    const Level20* other_live_level() const {
        for (const Level20* l : scene()->find_components<Level20>())
            if (l != this && l->is_active_and_enabled() && l->_shellImage.get()) return l;
        return nullptr;
    }

    Ref<Image> _shellImage;
    bool _shellRaycast = true;
};

void register_Level20(TypeRegistry& r) {
    r.add<Level20>("Level20")
        .base<LevelScript>()
        .field("correct", &Level20::correct)
        .field("hintButton", &Level20::hintButton)
        .handler("Correct", &Level20::Correct);
}

}  // namespace wz::game
