// Level 100: the lemons hold fast until the tree has been shaken five times; then one drops
// and turns out to be an elf.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/engine.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level100 : public ComponentOf<Level100, LevelScript> {
public:
    static constexpr float kFallY = -376.f;
    static constexpr float kFallSeconds = 0.8f;
    static constexpr float kPuffSeconds = 0.5f;
    // The pass comes this long after the fifth shake, however far the elf's entrance has got.
    static constexpr float kPassDelay = 3.f;

    Ref<GameObject> correct;
    Ref<GameObject> lemon;
    Ref<GameObject> smoke;
    Ref<GameObject> tree;
    Ref<GameObject> lemonElf;
    int clickNum = 5;  // shakes still needed

    void start() override {
        isPassed = false;
        StartContract();
    }

    void OnTreeClicked() {
        --clickNum;
        if (clickNum <= 0) {
            Correct();
            return;
        }
        if (GameObject* t = tree.get())
            if (auto* shake = t->get_component<TweenAnimation>()) shake->restart();
    }

    void Correct() {
        if (isPassed || Discarded()) return;
        isPassed = true;
        if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticSuccess);
        if (GameObject* l = lemon.get()) {
            l->set_active(true);
            engine()->tweens().move_anchored_y(l, kFallY, kFallSeconds).owner(this).on_complete(
                [this] { puff(); });
        } else {
            puff();
        }
        After(kPassDelay, [this] { LevelPass(); });
    }

private:
    void puff() {
        GameObject* s = smoke.get();
        if (!s) {
            reveal_elf();
            return;
        }
        engine()->tweens().scale(s, 1.f, kPuffSeconds).owner(this).on_complete([this] {
            reveal_elf();
        });
    }

    void reveal_elf() {
        if (GameObject* s = smoke.get()) s->set_active(false);
        for (const Ref<GameObject>* shown : {&lemonElf, &correct})
            if (GameObject* g = shown->get()) g->set_active(true);
    }
};

void register_Level100(TypeRegistry& r) {
    r.add<Level100>("Level100")
        .base<LevelScript>()
        .field("correct", &Level100::correct)
        .field("lemon", &Level100::lemon)
        .field("smoke", &Level100::smoke)
        .field("tree", &Level100::tree)
        .field("lemonElf", &Level100::lemonElf)
        .field("clickNum", &Level100::clickNum)
        .handler("OnTreeClicked", &Level100::OnTreeClicked)
        .handler("Correct", &Level100::Correct);
}

}  // namespace wz::game
