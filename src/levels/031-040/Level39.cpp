// Level 39: one lemon on the tree is an elf holding on; shaking the phone makes it drop.
#include "core/level_script.h"
#include "toolkit/lemon_elf.h"
#include "toolkit/shake.h"

namespace wz::game {

class Level39 : public ShakeLevel<Level39> {
public:
    Ref<GameObject> correct;
    Ref<GameObject> differentLemon;
    Ref<GameObject> smoke;
    Ref<GameObject> lemonElf;

    void Correct() {
        if (isPassed || Discarded()) return;
        isPassed = true;
        LemonElf{differentLemon, smoke, lemonElf, correct, /*lemon_goes=*/true}.enter(*this);
        Succeed(nullptr, LemonElf::kPassDelay, PassBy::Timer);
    }
};

void register_Level39(TypeRegistry& r) {
    register_shake_level(r.add<Level39>("Level39"))
        .field("correct", &Level39::correct)
        .field("differentLemon", &Level39::differentLemon)
        .field("smoke", &Level39::smoke)
        .field("lemonElf", &Level39::lemonElf)
        .handler("Correct", &Level39::Correct);
}

}  // namespace wz::game
