// Level 199: the tree is heavy with snow; every tap shakes some of it off, five taps all of it.
#include <array>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level199 : public ChristmasLevel<Level199> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kFallSeconds = 0.4f;
    static constexpr int kLastSnow = 6;

    Ref<GameObject> sds;  // the tree
    std::vector<Ref<GameObject>> snows;
    int _clkNum = 0;

    void onSdsBtnClk() {
        if (GameObject* tree = sds.get()) {
            TweenManager& tweens = engine()->tweens();
            tweens.shake_position(tree, kShakeSeconds, 1, 10, 90, false, true).owner(this);
            tweens.shake_rotation(tree, kShakeSeconds, 10, 10, 5, true).owner(this);
        }
        // Where each tap's snow lands, by the tap; the sixth tap on only shakes the tree.
        struct Fall {
            int snow;
            float y;
        };
        static constexpr std::array<std::array<Fall, 2>, 5> kFalls{{
            {{{0, -580}, {-1, 0}}},
            {{{1, -534}, {-1, 0}}},
            {{{2, -559}, {-1, 0}}},
            {{{3, -509}, {4, -481}}},
            {{{5, -441}, {6, -453}}},
        }};
        const int tap = _clkNum++;
        if (tap >= int(kFalls.size())) return;
        for (const Fall& f : kFalls[size_t(tap)]) {
            if (f.snow < 0 || f.snow >= int(snows.size())) continue;
            GameObject* flake = snows[size_t(f.snow)].get();
            if (!flake) continue;
            // The last flake to land finishes the tree.
            Tween fall = engine()->tweens().move_anchored_y(flake, f.y, kFallSeconds);
            fall.owner(this);
            if (f.snow == kLastSnow) fall.on_complete([this] { Correct(); });
            flake->set_as_last_sibling();
        }
    }
};

void register_Level199(TypeRegistry& r) {
    register_christmas_level(r.add<Level199>("Level199"))
        .field("sds", &Level199::sds)
        .field("snows", &Level199::snows)
        .field("_clkNum", &Level199::_clkNum)
        .handler("onSdsBtnClk", &Level199::onSdsBtnClk);
}

}  // namespace wz::game
