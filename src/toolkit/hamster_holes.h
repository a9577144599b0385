// The whack-a-mole holes of Levels 74 and 122: tapping a hole sends its hamster to another one.
#pragma once

#include <vector>

#include "core/event_center.h"
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/fresh_on_copy.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"

namespace wz::game {

// A hamster pulled this far (x and y, world units) from its hole's centre is out of the hole.
inline constexpr float kHamsterOutDistance = 50;
inline constexpr int kDefaultOutDistance = 200;
// The child of a hole that is its hamster.
inline constexpr const char* kHamsterChild = "Hamster";

// Each hole is a button named after its number, with its hamster as the child "Hamster". The
// class-wide rdList holds the numbers of the holes on screen, each once: a hole joins when it
// starts and leaves when it is destroyed, so a replayed level finds the list as the first play
// did.
//
// OnDragStart and OnDragEnd are bound in the layout to the hamster's drag, OnClick to the tap.
class OnButtonHold3 : public ComponentOf<OnButtonHold3, Button> {
public:
    static inline std::vector<int> rdList;

    Ref<GameObject> hamster;
    Ref<LevelScript> level74;
    int outDistance = kDefaultOutDistance;  // kept for layouts; the pull-out test uses 50
    int index = 0;
    bool isDrag = false;

    void OnDragStart();
    void OnDragEnd();
    void OnClick();

    static void ResetClassState() { rdList.clear(); }

protected:
    void start() override;
    void on_destroy() override;

private:
    FreshOnCopy<bool> listed_;  // this hole's number is in rdList
};

// The hole of Level 122: besides the tap, it counts itself in Level122Shared::isHoldNum while it
// is held down. The count follows the hold once a frame, so the finger that taps a hole has it
// held when its click arrives, and a tap on a held hole does nothing.
class OnButtonHold4 : public ComponentOf<OnButtonHold4, Button> {
public:
    static inline std::vector<int> rdList;

    Ref<GameObject> hamster;
    int index = 0;
    bool isHold = false;

    void OnClick();

    static void ResetClassState() { rdList.clear(); }

protected:
    void start() override;
    void update(float dt) override;
    // A hole that goes away is no longer held.
    void on_disable() override;
    void on_destroy() override;

private:
    void set_hold(bool held);

    FreshOnCopy<bool> listed_;
};

void register_hamster_hole_types(TypeRegistry& registry);

// The level over the holes: its hamster shows in one hole at a time, and a hole that sends it
// on names the next by number (from 1) on the event bus. The level listens from StartHunt until
// its layout goes, so a send while no such level is on screen reaches nobody.
template <class Level>
class HamsterHuntLevel : public ComponentOf<Level, LevelScript> {
public:
    std::vector<Ref<GameObject>> hamsters;
    int rdIndex = 0;

    void HamsterToNext(int index) { ShowHamster(index - 1); }

protected:
    // The hamster starts in one of the first `holes` holes, picked at random.
    void StartHunt(int holes) {
        rdIndex = this->engine()->services().random.range(0, holes);
        ShowHamster(rdIndex);
        EventCenter::AddListener(EventCenterType::HamsterToNext, on_next());
        listening_ = true;
    }

    void on_destroy() override {
        if (!listening_ || !EventCenter::HasEntry(EventCenterType::HamsterToNext)) return;
        EventCenter::RemoveListener(EventCenterType::HamsterToNext, on_next());
        listening_ = false;
    }

private:
    CallBack<int> on_next() { return CallBack<int>::of(this, &HamsterHuntLevel::HamsterToNext); }

    void ShowHamster(int index) {
        if (index < 0 || index >= int(hamsters.size())) return;
        if (GameObject* g = hamsters[size_t(index)].get()) g->set_active(true);
    }

    bool listening_ = false;
};

// Registers what every HamsterHuntLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_hamster_hunt_level(TypeRegistry::Builder<Level> b) {
    using Base = HamsterHuntLevel<Level>;
    b.template base<LevelScript>()
        .field("hamsters", static_cast<std::vector<Ref<GameObject>> Level::*>(&Base::hamsters))
        .field("rdIndex", static_cast<int Level::*>(&Base::rdIndex))
        .handler("HamsterToNext", static_cast<void (Level::*)(int)>(&Base::HamsterToNext));
    return b;
}

}  // namespace wz::game
