// Level 241: no key lies in the scene, yet the top bar shows one. While the level shows, the
// key button there is the level's own copy, and it can be dragged down to the door.
#include "levels/241-250/drop_log.h"
#include "levels/241-250/gift_level.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "toolkit/shell_button_cover.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level241 : public GiftLevel<Level241> {
public:
    // The key opens the door once dropped left of this anchored x and below this y.
    static constexpr float kDoorMaxX = -50;
    static constexpr float kDoorMaxY = 0;
    // Where it goes into the lock, and how fast it flies there and shrinks away.
    static constexpr Vec2 kKeyhole{-120, -100};
    static constexpr float kIntoLockSeconds = 0.1f;
    static constexpr float kShrinkSeconds = 0.3f;

    // The level's copy of the key button, laid where the shell's is.
    Ref<GameObject> key;
    // Its count, kept to the shell's own so the copy cannot be told apart.
    Ref<Text> keyCount;
    Ref<GameObject> openMen;

    void start() override {
        GiftLevel::start();
        ShellButtonCover::place_under(key.get(), shell_key());
        _initKeyPos = AnchoredOf(key);
        copy_count();
    }

    void update(float) override {
        if (_cover.holds()) copy_count();
    }

    void onKeyDragEnd() {
        GameObject* k = key.get();
        if (!k || isPassed || _inLock) return;
        const Vec2 at = k->rect().anchored_position();
        log_drop("key", at);
        if (at.y >= kDoorMaxY || at.x >= kDoorMaxX) {
            SnapBack(key, _initKeyPos);
            return;
        }
        _inLock = true;
        // Its copy used, the shell shows its own button again and the key store opens at once.
        _cover.give_back(other_holder());
        engine()->tweens().move_anchored(k, kKeyhole, kIntoLockSeconds).owner(this);
        Arrive(engine()->tweens().scale(k, 0, kShrinkSeconds), key, [this] {
            if (GameObject* open = openMen.get()) open->set_active(true);
        });
    }

protected:
    // Whatever hides the level unsolved (leaving it, a panel over the play screen) gives the
    // shell its button back, and showing the level again takes it anew.
    void on_enable() override {
        LevelScript::on_enable();
        if (!isPassed && !_inLock)
            _cover.take(shell_key(), other_holder(), ShellButtonCover::Hide::TapsAndFace);
    }

    void on_disable() override { _cover.give_back(other_holder()); }

private:
    static Button* shell_key() {
        UIManager* ui = UIManager::instance.get();
        return ui ? ui->keyButton.get() : nullptr;
    }

    void copy_count() {
        UIManager* ui = UIManager::instance.get();
        const Text* shell = ui ? ui->keyText.get() : nullptr;
        Text* mine = keyCount.get();
        if (shell && mine && mine->text != shell->text) mine->set_text(shell->text);
    }

    const ShellButtonCover* other_holder() const {
        return ShellButtonCover::other_holder<Level241, &Level241::_cover>(this);
    }

    Vec2 _initKeyPos;
    bool _inLock = false;
    ShellButtonCover _cover;
};

void register_Level241(TypeRegistry& r) {
    register_gift_level(r.add<Level241>("Level241"))
        .field("key", &Level241::key)
        .field("keyCount", &Level241::keyCount)
        .field("openMen", &Level241::openMen)
        .handler("onKeyDragEnd", &Level241::onKeyDragEnd);
}

}  // namespace wz::game
