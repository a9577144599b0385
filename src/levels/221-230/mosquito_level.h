// What the mosquito hunts of levels 221-230 share: the latch taken when the answer is found, the
// tick shown a moment later, the wrong mark, the drop that slides home, and the mosquito's end.
#pragma once

#include <functional>
#include <utility>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace wz::game {

// showCorrect(delay) holds the latch: the answer counts once, and the tick follows `delay`
// seconds later on a timer that dies with the level. Correct itself does not test the latch,
// so it is what the shared handlers reach once the delay has run.
template <class Level>
class MosquitoLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kSnapBackSeconds = 0.1f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void showCorrect(float delay) {
        if (this->isPassed) return;
        this->isPassed = true;
        this->After(delay, [this] { Correct(); });
    }
    void Correct() { this->Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true); }
    void Wrong() { this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true); }
    void showWrong() { Wrong(); }
    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }

protected:
    // The level's own start-up runs only once the contract found its number.
    void start() override {
        if (!this->StartContract()) return;
        if constexpr (requires(Level& l) { l.Init(); }) static_cast<Level&>(*this).Init();
    }

    static Vec2 Anchored(const Ref<GameObject>& thing) {
        const GameObject* g = thing.get();
        return g ? g->rect().anchored_position() : Vec2{};
    }
    // Squared distance of two elements' anchored positions.
    static float SquaredDistance(const Ref<GameObject>& a, const Ref<GameObject>& b) {
        const Vec2 d = Anchored(a) - Anchored(b);
        return d.x * d.x + d.y * d.y;
    }
    // Slides `thing` back to `home`; `back` runs once it is there.
    void SnapBack(const Ref<GameObject>& thing, Vec2 home, std::function<void()> back = {},
                  float delay = 0.f) {
        GameObject* g = thing.get();
        if (!g) return;
        Tween t = this->engine()->tweens().move_anchored(g, home, kSnapBackSeconds);
        t.owner(this);
        if (delay > 0) t.delay(delay);
        if (back) t.on_complete(std::move(back));
    }
    // The mosquito stops being drawn where it is (it keeps its place and its children) and
    // its squashed picture shows.
    static void Kill(const Ref<GameObject>& mosquito, const Ref<GameObject>& squashed) {
        if (GameObject* m = mosquito.get())
            if (Image* image = m->get_component<Image>()) image->set_enabled(false);
        if (GameObject* s = squashed.get()) s->set_active(true);
    }
    // The mosquito flies to kPatrolX facing right, then back to -kPatrolX facing left, and so
    // on until `stopped` says so; each leg waits `pause` seconds before it sets off.
    void Patrol(const Ref<GameObject>& mosquito, std::function<bool()> stopped, float pause,
                bool rightwards = true) {
        GameObject* m = mosquito.get();
        if (!m || stopped()) return;
        TweenManager& tweens = this->engine()->tweens();
        tweens.scale_x(m, rightwards ? 1.f : -1.f, 0.f).owner(this);
        Tween leg = tweens.move_anchored_x(m, rightwards ? kPatrolX : -kPatrolX, kPatrolLegSeconds);
        leg.owner(this);
        if (pause > 0) leg.delay(pause);
        leg.on_complete([this, mosquito, stopped, pause, rightwards] {
            Patrol(mosquito, stopped, pause, !rightwards);
        });
    }
    static constexpr float kPatrolX = 175.f;
    static constexpr float kPatrolLegSeconds = 2.f;

    static void Show(const Ref<GameObject>& thing, bool on) {
        if (GameObject* g = thing.get()) g->set_active(on);
    }
};

// Registers the shared fields and handlers on the level's type:
//   register_mosquito_level<Level221>(r.add<Level221>("Level221").base<LevelScript>())
template <class Level, class Builder>
Builder& register_mosquito_level(Builder&& type) {
    using Handler = void (Level::*)();
    using Base = MosquitoLevel<Level>;
    return type.field("correct", static_cast<Ref<GameObject> Level::*>(&Base::correct))
        .field("wrong", static_cast<Ref<GameObject> Level::*>(&Base::wrong))
        .handler("Correct", static_cast<Handler>(&Base::Correct))
        .handler("Wrong", static_cast<Handler>(&Base::Wrong))
        .handler("showWrong", static_cast<Handler>(&Base::showWrong))
        .handler("onNoUseClk", static_cast<Handler>(&Base::onNoUseClk))
        .handler("showCorrect", static_cast<void (Level::*)(float)>(&Base::showCorrect));
}

}  // namespace wz::game
