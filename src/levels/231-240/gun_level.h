// The shape the gun levels share: the gun aimed by moving the pointer up and down over the
// strip beside it, the aiming line's contacts heard on the event bus, and the shot.
#pragma once

#include <cmath>

#include "core/event_center.h"
#include "core/game_hooks.h"
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace wz::game {

// Each level says how a shot is judged (FireHits) and what its success shows (Success); it may
// also look at the frame after the aiming (AfterAim). The bus listeners are added when the
// layout is made and removed when it goes, so a contact reported while no gun level is on
// screen reaches nobody. Correct latches and holds the back button until the pass gives it
// back; Wrong flashes the cross for 0.4 s until the level is solved.
template <class Level>
class GunLevel : public ComponentOf<Level, LevelScript> {
public:
    // Degrees the gun turns per unit of the vertical pointer axis.
    static constexpr float kSwipeGain = 4;
    // The gun's highest aim; below its rest at 0 it snaps back to 0.
    static constexpr float kTopAim = 57;
    static constexpr bool kFireButton = true;
    static constexpr bool kWrongToFront = false;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> handle;
    Ref<GameObject> fireButton;
    Ref<GameObject> badGuy;
    Ref<GameObject> badGuy_Fall;
    Ref<GameObject> blood;
    float swipeY = 0;
    bool canSwipe = false;
    bool isTarget = false;

    void awake() override {
        EventCenter::AddListener(EventCenterType::StayTarget, stay_listener());
        EventCenter::AddListener(EventCenterType::ExitTarget, exit_listener());
        listening_ = true;
    }

    void on_destroy() override {
        if (!listening_) return;
        listening_ = false;
        if (EventCenter::HasEntry(EventCenterType::StayTarget))
            EventCenter::RemoveListener(EventCenterType::StayTarget, stay_listener());
        if (EventCenter::HasEntry(EventCenterType::ExitTarget))
            EventCenter::RemoveListener(EventCenterType::ExitTarget, exit_listener());
    }

    void start() override {
        this->isPassed = false;
        if (!this->StartContract()) return;
        if constexpr (Level::kFireButton) {
            if (GameObject* b = fireButton.get())
                if (Button* button = b->template get_component<Button>())
                    button->on_click.add_listener([this] { Fire(); }, this);
        }
        self().Prepare();
    }

    void update(float) override {
        Aim();
        self().AfterAim();
    }

    void OnPointerEnter() { canSwipe = true; }
    void OnPointerExit() { canSwipe = false; }

    void StayTarget() {
        isTarget = true;
        self().OnStayTarget();
    }
    void ExitTarget() { isTarget = false; }

    void Fire() {
        if (this->isPassed) return;
        if (self().FireHits())
            Correct();
        else
            Wrong();
    }

    void Correct() {
        if (this->isPassed || this->Discarded()) return;
        this->isPassed = true;
        if (const auto& lock = game_hooks().set_can_back) lock(false);
        self().Success();
    }

    void Wrong() { this->CanonicalWrong(wrong.get(), LevelScript::kWrongMarkSeconds, Level::kWrongToFront); }

    // The hooks a level may replace.
    void Prepare() {}
    void AfterAim() {}
    void OnStayTarget() {}
    bool FireHits() const { return isTarget; }

protected:
    static void Show(const Ref<GameObject>& o, bool on = true) {
        if (GameObject* g = o.get()) g->set_active(on);
    }
    static void Hide(const Ref<GameObject>& o) { Show(o, false); }

    // The villain is down: his standing picture goes and the fallen one shows, with the blood.
    void DropVillain(bool bleeds = true) {
        if (bleeds) Show(blood);
        Hide(badGuy);
        Show(badGuy_Fall);
    }

    // The success haptic, `correct` and the pass after `delay`, on a timer that ends with
    // the level.
    void Pass(float delay, bool to_front = false) {
        this->Succeed(correct.get(), delay, PassBy::Timer, to_front);
    }

private:
    Level& self() { return static_cast<Level&>(*this); }
    const Level& self() const { return static_cast<const Level&>(*this); }

    CallBack<> stay_listener() { return CallBack<>::of(this, &GunLevel::StayTarget); }
    CallBack<> exit_listener() { return CallBack<>::of(this, &GunLevel::ExitTarget); }

    // Turns the gun by this frame's vertical pointer movement, then holds it in 0…57°.
    void Aim() {
        if (!canSwipe) return;
        GameObject* gun = handle.get();
        Engine* e = this->engine();
        if (!gun || !e) return;
        swipeY = e->input().mouse_y_axis() * kSwipeGain;
        float z = std::fmod(gun->rect().local_euler().z + swipeY, 360.f);
        if (z < 0) z += 360;
        // A flick that carries the gun past straight back still stops at the top.
        if (z >= kTopAim && z <= 180)
            z = kTopAim;
        else if (z > 180)
            z = 0;
        gun->rect().set_local_euler_z(z);
    }

    bool listening_ = false;
};

// Registers what every gun level has; the level adds its own fields and handlers:
//   register_gun_level(r.add<Level234>("Level234")).field("rain", &Level234::rain);
template <class Level>
TypeRegistry::Builder<Level> register_gun_level(TypeRegistry::Builder<Level> b) {
    using Base = GunLevel<Level>;
    using Object = Ref<GameObject> Level::*;
    using Step = void (Level::*)();
    b.template base<LevelScript>()
        .field("correct", static_cast<Object>(&Base::correct))
        .field("wrong", static_cast<Object>(&Base::wrong))
        .field("handle", static_cast<Object>(&Base::handle))
        .field("badGuy", static_cast<Object>(&Base::badGuy))
        .field("badGuy_Fall", static_cast<Object>(&Base::badGuy_Fall))
        .field("blood", static_cast<Object>(&Base::blood))
        .field("swipeY", static_cast<float Level::*>(&Base::swipeY))
        .field("canSwipe", static_cast<bool Level::*>(&Base::canSwipe))
        .field("isTarget", static_cast<bool Level::*>(&Base::isTarget))
        .handler("OnPointerEnter", static_cast<Step>(&Base::OnPointerEnter))
        .handler("OnPointerExit", static_cast<Step>(&Base::OnPointerExit))
        .handler("StayTarget", static_cast<Step>(&Base::StayTarget))
        .handler("ExitTarget", static_cast<Step>(&Base::ExitTarget))
        .handler("Fire", static_cast<Step>(&Base::Fire))
        .handler("Correct", static_cast<Step>(&Base::Correct))
        .handler("Wrong", static_cast<Step>(&Base::Wrong));
    // A level without the button has no such field to bind.
    if constexpr (Level::kFireButton) b.field("fireButton", static_cast<Object>(&Base::fireButton));
    return b;
}

}  // namespace wz::game
