// The elf's entrance: the drop, the puff, the reveal.
#include "toolkit/lemon_elf.h"

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/scene/component.h"

namespace wz::game {

// Plays the entrance as a chain in which each tween's completion starts the next step. A missing
// lemon or smoke skips its tween at once, so the reveal still comes.
void LemonElf::enter(Component& owner) const {
    GameObject* l = lemon.get();
    if (!l) {
        puff(owner);
        return;
    }
    l->set_active(true);
    // The callback copies the struct, so this LemonElf need not outlive the drop; owner is
    // captured by reference and must.
    owner.engine()->tweens().move_anchored_y(l, kFallY, kFallSeconds).owner(&owner).on_complete(
        [parts = *this, &owner] { parts.puff(owner); });
}

void LemonElf::puff(Component& owner) const {
    GameObject* s = smoke.get();
    if (!s) {
        reveal();
        return;
    }
    owner.engine()->tweens().scale(s, 1.f, kPuffSeconds).owner(&owner).on_complete(
        [parts = *this] { parts.reveal(); });
}

void LemonElf::reveal() const {
    if (lemon_goes)
        if (GameObject* l = lemon.get()) l->set_active(false);
    if (GameObject* s = smoke.get()) s->set_active(false);
    for (const Ref<GameObject>* shown : {&elf, &tick})
        if (GameObject* g = shown->get()) g->set_active(true);
}

}  // namespace wz::game
