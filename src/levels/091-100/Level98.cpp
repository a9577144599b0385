// Level 98: the phone swings on the hand above the basket; a tap anywhere lets go of it, and only
// a drop right above the basket lands in it.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level98 : public ComponentOf<Level98, LevelScript> {
public:
    static constexpr float kLetGoSeconds = 0.5f;
    static constexpr float kDropY = -409.f;
    static constexpr float kDropSeconds = 0.6f;
    // Anchored x of the phone over the basket.
    static constexpr float kCatchMinX = 70.f;
    static constexpr float kCatchMaxX = 90.f;
    static constexpr float kSwingAgainSeconds = 1.f;
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> phone;
    Ref<GameObject> hand;
    Ref<GameObject> target;  // kept for the layout; the check reads the phone's x
    Vec2 phonePos;
    Vec2 handPos;
    bool isStart = false;
    float distance = 0;  // kept for the layout

    void awake() override {
        if (GameObject* p = phone.get()) phonePos = p->rect().world_position();
        if (GameObject* h = hand.get()) handPos = h->rect().local_position();
        isStart = true;
    }

    void start() override { StartContract(); }

    void update(float) override {
        const Input& input = engine()->input();
        // One drop at a time: a second tap while the phone falls would let go of it twice.
        if (!isStart || dropping_ || !input.primary_down()) return;
        if (input.is_over_control(input.primary_position())) return;
        GameObject* p = phone.get();
        if (!p) return;
        dropping_ = true;
        if (auto* swing = p->get_component<TweenAnimation>()) swing->pause();
        After(kLetGoSeconds, [this] { LetGo(); });
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }

    void Wrong() {
        if (isPassed) return;
        GameObject* w = wrong.get();
        if (w) w->set_parent(game_object());
        ShowWrong(w, kWrongMarkSeconds, /*to_front=*/true);
        After(kSwingAgainSeconds, [this] { SwingAgain(); });
    }

private:
    void LetGo() {
        GameObject* p = phone.get();
        if (!p) return;
        if (GameObject* h = hand.get()) h->set_parent(game_object());
        engine()->tweens().move_anchored_y(p, kDropY, kDropSeconds).owner(this).on_complete([this] {
            Check();
        });
    }

    void Check() {
        GameObject* p = phone.get();
        if (!p) return;
        const float x = p->rect().anchored_position().x;
        if (x >= kCatchMinX && x <= kCatchMaxX) {
            isStart = false;
            Correct();
        } else {
            Wrong();
        }
    }

    void SwingAgain() {
        GameObject* p = phone.get();
        if (!p) return;
        if (GameObject* h = hand.get()) {
            h->set_parent(p);
            h->rect().set_local_position(handPos);
        }
        if (GameObject* w = wrong.get()) {
            w->set_parent(p);
            w->rect().set_local_position({0, 0});
        }
        p->rect().set_world_position(phonePos);
        if (auto* swing = p->get_component<TweenAnimation>()) swing->restart();
        dropping_ = false;
    }

    bool dropping_ = false;
};

void register_Level98(TypeRegistry& r) {
    r.add<Level98>("Level98")
        .base<LevelScript>()
        .field("correct", &Level98::correct)
        .field("wrong", &Level98::wrong)
        .field("phone", &Level98::phone)
        .field("hand", &Level98::hand)
        .field("target", &Level98::target)
        .field("phonePos", &Level98::phonePos)
        .field("handPos", &Level98::handPos)
        .field("isStart", &Level98::isStart)
        .field("distance", &Level98::distance)
        .handler("Correct", &Level98::Correct)
        .handler("Wrong", &Level98::Wrong);
}

}  // namespace wz::game
