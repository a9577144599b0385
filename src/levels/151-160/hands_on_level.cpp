// The batch's shared steps: the latched win, and holding three things at once.
#include "levels/151-160/hands_on_level.h"

#include <typeindex>

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/time/timer_service.h"
#include "platform/ui/image.h"

namespace wz::game {

// Holds the win that the batch's levels share and the press, release and tap steps of the triple
// press. Each public trigger passes its own flag, thing and look into Press or Release, and the
// third flag to be set leads to Correct. isPassed is the common gate: once it is set, later
// presses, releases and taps change nothing.
void HandsOnLevel::Correct() {
    if (isPassed) return;
    // Set before OnCorrect, so a level whose OnCorrect leads back here returns at once and Succeed
    // is reached a single time.
    isPassed = true;
    OnCorrect();
    Succeed(correct.get(), kPassDelay, PassBy::Timer, CorrectToFront());
}

// A missing thing gives the zero vector, the same value as a thing whose anchored position is the
// origin.
Vec3 HandsOnLevel::AnchoredOf(const Ref<GameObject>& thing) {
    const GameObject* g = thing.get();
    return g ? Vec3{g->rect().anchored_position(), 0} : Vec3{};
}

// Only x and y of the home are used. The tween is owned by this level.
void HandsOnLevel::SnapBack(const Ref<GameObject>& thing, Vec3 home) {
    if (GameObject* g = thing.get())
        engine()->tweens().move_anchored(g, {home.x, home.y}, kSnapBackSeconds).owner(this);
}

void TriplePressLevel::ShowPressed(const Ref<GameObject>& thing, const Ref<GameObject>& look,
                                   bool pressed) {
    // Only the picture is switched off, not the whole object, because the look is a child of the
    // thing and has to stay visible.
    if (GameObject* t = thing.get())
        if (Image* image = t->get_component<Image>()) image->set_enabled(!pressed);
    if (GameObject* l = look.get()) l->set_active(pressed);
}

void TriplePressLevel::Press(bool& held, const Ref<GameObject>& thing,
                             const Ref<GameObject>& look) {
    if (isPassed) return;
    // `held` refers to one of _isA, _isB or _isC, so it must be set before the test below for the
    // third press to count itself.
    held = true;
    if (_isA && _isB && _isC) {
        if (GameObject* r = ring.get()) r->set_active(true);
        Correct();
    }
    // Runs after a win as well, so the third thing also ends up with its pressed look.
    ShowPressed(thing, look, true);
}

void TriplePressLevel::Release(bool& held, const Ref<GameObject>& thing,
                               const Ref<GameObject>& look) {
    // After the win a lifted finger is ignored, which leaves all three things looking pressed.
    if (isPassed) return;
    held = false;
    ShowPressed(thing, look, false);
}

void TriplePressLevel::Tap(const Ref<GameObject>& thing, const Ref<GameObject>& look) {
    if (isPassed) return;
    ShowPressed(thing, look, true);
    // The refs are captured by value because the callback runs a second later, when the parameters
    // of this call are gone.
    After(kTapLookSeconds, [thing, look] { ShowPressed(thing, look, false); });
    Wrong();
}

void register_hands_on_types(TypeRegistry& r) {
    // Both types are added together, so finding the first one means the second is registered too.
    if (r.find(std::type_index(typeid(HandsOnLevel)))) return;
    register_marked_level<HandsOnLevel>(r.add<HandsOnLevel>("HandsOnLevel"))
        .field("isClick", &HandsOnLevel::isClick)
        .field("isMoved", &HandsOnLevel::isMoved)
        .handler("OnDragEnd", &HandsOnLevel::OnDragEnd)
        .handler("showCorrect", &HandsOnLevel::showCorrect);
    r.add<TriplePressLevel>("TriplePressLevel")
        .base<HandsOnLevel>()
        .field("aa", &TriplePressLevel::aa)
        .field("bb", &TriplePressLevel::bb)
        .field("cc", &TriplePressLevel::cc)
        .field("aaa", &TriplePressLevel::aaa)
        .field("bbb", &TriplePressLevel::bbb)
        .field("ccc", &TriplePressLevel::ccc)
        .field("ring", &TriplePressLevel::ring)
        .field("_isA", &TriplePressLevel::_isA)
        .field("_isB", &TriplePressLevel::_isB)
        .field("_isC", &TriplePressLevel::_isC)
        .handler("onTrgA", &TriplePressLevel::onTrgA)
        .handler("onTrgB", &TriplePressLevel::onTrgB)
        .handler("onTrgC", &TriplePressLevel::onTrgC)
        .handler("onTrgExitA", &TriplePressLevel::onTrgExitA)
        .handler("onTrgExitB", &TriplePressLevel::onTrgExitB)
        .handler("onTrgExitC", &TriplePressLevel::onTrgExitC)
        .handler("onAClk", &TriplePressLevel::onAClk)
        .handler("onBClk", &TriplePressLevel::onBClk)
        .handler("onCClk", &TriplePressLevel::onCClk);
}

}  // namespace wz::game
