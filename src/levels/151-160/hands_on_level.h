// The shape levels 151-160 share: answers given with the hands (swipes, pinches, drags, holds),
// a wrong mark for every false move, and the triple press of three things held at once.
#pragma once

#include "core/level_script.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// The marks and the decoy taps are the MarkedLevel's; drops of decoys say wrong too until the
// level is won. The right answer shows `correct`, and the pass follows a second later. The pass
// is latched in every level of the batch: some answers can be given twice in one frame (the
// third finger and a layout's animation), and a second report would credit the level twice.
class HandsOnLevel : public MarkedLevel<HandsOnLevel> {
public:
    static constexpr float kPassDelay = 1.f;

    bool isClick = false;
    bool isMoved = false;

    void Correct();
    void OnDragEnd() {
        if (!isPassed && DropIsWrong()) Wrong();
    }
    void showCorrect() { Correct(); }

protected:
    // A thing's anchored position, as the levels record homes (z = 0).
    static Vec3 AnchoredOf(const Ref<GameObject>& thing);
    // A dropped thing that may not stay slides back to its recorded home.
    void SnapBack(const Ref<GameObject>& thing, Vec3 home);

    // What the win changes in the scene, beyond showing `correct`.
    virtual void OnCorrect() {}
    virtual bool CorrectToFront() const { return false; }
    // Levels whose drags are holds rather than answers let a drop pass silently.
    virtual bool DropIsWrong() const { return true; }
};

// Three pressable things `aa`, `bb`, `cc`, each with a pressed look `aaa`, `bbb`, `ccc` (a child
// that shows while it is held): held all at once, they show `ring` and win. A plain tap on one
// pushes it in for a second and says wrong.
class TriplePressLevel : public HandsOnLevel {
public:
    static constexpr float kTapLookSeconds = 1.f;

    Ref<GameObject> aa, bb, cc;
    Ref<GameObject> aaa, bbb, ccc;
    Ref<GameObject> ring;
    bool _isA = false, _isB = false, _isC = false;

    void onTrgA() { Press(_isA, aa, aaa); }
    void onTrgB() { Press(_isB, bb, bbb); }
    void onTrgC() { Press(_isC, cc, ccc); }
    void onTrgExitA() { Release(_isA, aa, aaa); }
    void onTrgExitB() { Release(_isB, bb, bbb); }
    void onTrgExitC() { Release(_isC, cc, ccc); }
    void onAClk() { Tap(aa, aaa); }
    void onBClk() { Tap(bb, bbb); }
    void onCClk() { Tap(cc, ccc); }

protected:
    bool DropIsWrong() const override { return false; }
    // Shows the pressed look of `thing` (its own picture off) or its resting look.
    static void ShowPressed(const Ref<GameObject>& thing, const Ref<GameObject>& look,
                            bool pressed);

private:
    void Press(bool& held, const Ref<GameObject>& thing, const Ref<GameObject>& look);
    void Release(bool& held, const Ref<GameObject>& thing, const Ref<GameObject>& look);
    void Tap(const Ref<GameObject>& thing, const Ref<GameObject>& look);
};

// Registers both shapes once; every level of the batch calls it before adding itself.
void register_hands_on_types(TypeRegistry& registry);

}  // namespace wz::game
