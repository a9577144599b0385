// Level 167: three snowballs lie on the ground; push them together into one snowman.
#include <algorithm>
#include <array>
#include <string>

#include "right_move_level.h"
#include "platform/base/log.h"

namespace wz::game {

class Level167 : public RightMoveLevel<Level167> {
public:
    // The snowman stands once; every merge that makes it runs the success steps.
    static constexpr bool kLatched = false;
    // A freshly made double ball needs a moment before the third can join it.
    static constexpr float kSettleSeconds = 0.1f;

    Ref<GameObject> t1, t2, t3, t4, t5;
    bool _isT1 = true, _isT2 = true, _isT3 = true;
    bool _isT4 = false;
    bool _isT5 = false;
    // Squared anchored distance under which two balls stick together.
    float dis = 60000;
    // The snowman stands wholly on this panel, however near its edge the last ball met.
    Ref<GameObject> Back;

    void onT1DragEnd() { DroppedSmall(0); }
    void onT2DragEnd() { DroppedSmall(1); }
    void onT3DragEnd() { DroppedSmall(2); }

    void onT4DragEnd() {
        if (isPassed) return;
        for (int y = 0; y < 3; ++y) {
            if (!Near(t4.get(), Small(y)) || !*Flag(y)) continue;
            Hide(Small(y));
            ShowBigAt(t4.get());
            Hide(t4.get());
            Correct();
            return;
        }
    }

private:
    GameObject* Small(int i) const { return std::array{t1.get(), t2.get(), t3.get()}[size_t(i)]; }
    bool* Flag(int i) { return std::array{&_isT1, &_isT2, &_isT3}[size_t(i)]; }

    bool Near(GameObject* a, GameObject* b) const {
        if (!a || !b) return false;
        const Vec2 d = a->rect().anchored_position() - b->rect().anchored_position();
        return d.x * d.x + d.y * d.y < dis;
    }
    static void Hide(GameObject* g) {
        if (g) g->set_active(false);
    }
    void ShowBigAt(GameObject* where) {
        GameObject* big = t5.get();
        if (!big || !where) return;
        big->set_active(true);
        Vec2 at = where->rect().anchored_position();
        if (GameObject* r = Back.get()) {
            const Vec2 half = (r->rect().size() - big->rect().size()) * 0.5f;
            const Vec2 centre = r->rect().anchored_position();
            at = {std::clamp(at.x, centre.x - half.x, centre.x + half.x),
                  std::clamp(at.y, centre.y - half.y, centre.y + half.y)};
        }
        big->rect().set_anchored_position(at);
    }

    void DroppedSmall(int x) {
        if (isPassed) return;
        GameObject* dropped = Small(x);
        int branch = 0;
        for (int y = 0; y < 3; ++y) {
            if (y == x) continue;
            ++branch;  // the first ball 1 tells which of the others it met: 1 or 2
            if (!Near(dropped, Small(y)) || !*Flag(y)) continue;
            Hide(dropped);
            Hide(Small(y));
            *Flag(x) = false;
            *Flag(y) = false;
            if (GameObject* pair = t4.get()) {
                pair->set_active(true);
                if (dropped) pair->rect().set_anchored_position(dropped->rect().anchored_position());
            }
            After(kSettleSeconds, [this] { _isT4 = true; });
            if (x == 0) Log::info(std::to_string(branch));
            // A ball merges once: dropped between the other two it must not swallow the
            // second as well, or no ball would be left for the snowman's head.
            return;
        }
        if (Near(dropped, t4.get()) && _isT4) {
            Hide(dropped);
            Hide(t4.get());
            *Flag(x) = false;
            _isT4 = false;
            ShowBigAt(t4.get());
            if (x == 0) Log::info("3");
            Correct();
        }
    }
};

void register_Level167(TypeRegistry& r) {
    auto type = r.add<Level167>("Level167");
    register_right_move_level<Level167>(type.base<LevelScript>())
        .field("t1", &Level167::t1)
        .field("t2", &Level167::t2)
        .field("t3", &Level167::t3)
        .field("t4", &Level167::t4)
        .field("t5", &Level167::t5)
        .field("_isT1", &Level167::_isT1)
        .field("_isT2", &Level167::_isT2)
        .field("_isT3", &Level167::_isT3)
        .field("_isT4", &Level167::_isT4)
        .field("_isT5", &Level167::_isT5)
        .field("dis", &Level167::dis)
        .field("Back", &Level167::Back)
        .handler("onT1DragEnd", &Level167::onT1DragEnd)
        .handler("onT2DragEnd", &Level167::onT2DragEnd)
        .handler("onT3DragEnd", &Level167::onT3DragEnd)
        .handler("onT4DragEnd", &Level167::onT4DragEnd);
}

}  // namespace wz::game
