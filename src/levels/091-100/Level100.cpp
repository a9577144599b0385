// Level 100: the lemons hold fast until the tree has been shaken five times; then one drops
// and turns out to be an elf.
#include "core/level_script.h"
#include "platform/anim/tween_animation.h"
#include "toolkit/lemon_elf.h"

namespace wz::game {

class Level100 : public ComponentOf<Level100, LevelScript> {
public:
    Ref<GameObject> correct;
    Ref<GameObject> lemon;
    Ref<GameObject> smoke;
    Ref<GameObject> tree;
    Ref<GameObject> lemonElf;
    int clickNum = 5;  // shakes still needed

    void start() override { StartContract(); }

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
        // Here the lemon stays where it fell.
        LemonElf{lemon, smoke, lemonElf, correct, /*lemon_goes=*/false}.enter(*this);
        Succeed(nullptr, LemonElf::kPassDelay, PassBy::Timer);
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
