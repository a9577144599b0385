// Level 180: two mosquitoes, and a slap or two does not do it: seven slaps in all, the last on
// the second mosquito.
#include "gesture_level.h"
#include "platform/anim/ease.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level180 : public GestureLevel<Level180> {
public:
    static constexpr float kSlapDrop = 20.f;
    static constexpr float kSlapSeconds = 0.5f;
    // Slaps counted over both mosquitoes.
    static constexpr int kFirstFlattened = 3;
    static constexpr int kHandMoves = 4;
    static constexpr int kSecondFlattenedAfter = 6;

    Ref<GameObject> wen, wen2;      // the mosquitoes
    Ref<GameObject> hand, hand2;    // the slapping hands
    Ref<GameObject> wensui, wen2sui;  // the squashed mosquitoes, uncovered as they go
    int _clkNum = 0;

    void start() override {
        if (GameObject* h = hand.get()) _handY = h->rect().anchored_position().y;
        if (GameObject* h = hand2.get()) _hand2Y = h->rect().anchored_position().y;
        GestureLevel::start();
    }

    void onWenClk() {
        if (isPassed) return;
        Slap(hand.get(), _handY);
        ++_clkNum;
        if (_clkNum >= kFirstFlattened) set(wen, false);
        if (_clkNum >= kHandMoves) {
            set(hand, false);
            set(hand2, true);
        }
    }

    void onWen2Clk() {
        if (isPassed) return;
        // The second hand waits out of sight until it is first needed.
        set(hand2, true);
        Slap(hand2.get(), _hand2Y);
        ++_clkNum;
        if (_clkNum > kSecondFlattenedAfter) {
            set(wen2, false);
            set(hand2, false);
            Correct();
        }
    }

private:
    // Down with a bounce, then straight back up. A slap still bouncing is cut short and the hand
    // starts again from where it hangs, so it never creeps down the wall.
    void Slap(GameObject* h, float rest_y) {
        if (!h) return;
        TweenManager& tweens = engine()->tweens();
        tweens.kill_target(h);
        RectTransform& rt = h->rect();
        rt.set_anchored_position({rt.anchored_position().x, rest_y});
        tweens.move_anchored_y(h, rest_y - kSlapDrop, kSlapSeconds)
            .ease(Ease::OutElastic)
            .owner(this)
            .on_complete([hand = Ref<GameObject>(h), rest_y] {
                if (GameObject* g = hand.get())
                    g->rect().set_anchored_position({g->rect().anchored_position().x, rest_y});
            });
    }

    static void set(const Ref<GameObject>& g, bool on) {
        if (GameObject* o = g.get()) o->set_active(on);
    }

    float _handY = 0, _hand2Y = 0;
};

void register_Level180(TypeRegistry& r) {
    register_gesture_level<Level180>(r.add<Level180>("Level180").base<LevelScript>())
        .field("wen", &Level180::wen)
        .field("wen2", &Level180::wen2)
        .field("hand", &Level180::hand)
        .field("hand2", &Level180::hand2)
        .field("wensui", &Level180::wensui)
        .field("wen2sui", &Level180::wen2sui)
        .field("_clkNum", &Level180::_clkNum)
        .handler("onWenClk", &Level180::onWenClk)
        .handler("onWen2Clk", &Level180::onWen2Clk);
}

}  // namespace wz::game
