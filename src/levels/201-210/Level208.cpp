// Level 208: two small clouds drift apart; pushed together they make a rain cloud over him.
#include <vector>

#include "levels/201-210/sleeper_level.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level208 : public SleeperLevel<Level208> {
public:
    static constexpr float kStirSeconds = 1;
    static constexpr float kWakeDelay = 1;
    static constexpr float kRainSpeed = 500;
    // A drop below kRainBottomY goes back up by kRainLoop, so the rain never runs out.
    static constexpr float kRainBottomY = -800;
    static constexpr float kRainLoop = 1600;
    static constexpr Color kRainGrey = Color::rgba8(130, 130, 130);

    Ref<GameObject> y1, y2, y3;
    std::vector<Ref<GameObject>> rains;
    bool _isRain = false;

    void onY1DragEnd() { Drop(y1, /*at_once=*/false); }
    // A drop that ends on the second cloud shows the tick a second sooner.
    void onY2DragEnd() { Drop(y2, /*at_once=*/true); }

protected:
    void update(float dt) override {
        QuickPassKey();
        if (!_isRain) return;
        for (const Ref<GameObject>& r : rains) {
            GameObject* drop = r.get();
            if (!drop) continue;
            const Vec2 at = drop->rect().world_position();
            drop->rect().set_world_position({at.x, at.y - kRainSpeed * dt});
            const Vec2 anchored = drop->rect().anchored_position();
            if (anchored.y < kRainBottomY)
                drop->rect().set_anchored_position({anchored.x, anchored.y + kRainLoop});
        }
    }

private:
    void Drop(const Ref<GameObject>& dropped, bool at_once) {
        if (isPassed || SquaredDistance(y1, y2) >= kNearSq) return;
        _isRain = true;
        for (const Ref<GameObject>& r : rains) Show(r, true);
        Show(y1, false);
        Show(y2, false);
        Show(y3, true);
        if (at_once) showCorrect(kWakeDelay);
        Show(z2, false);
        Show(halfHead, true);
        After(kStirSeconds, [this] {
            WakeUp();
            showCorrect(kWakeDelay);
        });
        if (GameObject* cloud = y3.get()) {
            cloud->rect().set_anchored_position(AnchoredOf(dropped));
            if (Image* look = cloud->get_component<Image>()) look->color = kRainGrey;
        }
    }
};

void register_Level208(TypeRegistry& r) {
    register_sleeper_level(r.add<Level208>("Level208"), kZz | kZ2 | kHalfHead | kWakeHead)
        .field("y1", &Level208::y1)
        .field("y2", &Level208::y2)
        .field("y3", &Level208::y3)
        .field("rains", &Level208::rains)
        .field("_isRain", &Level208::_isRain)
        .handler("onY1DragEnd", &Level208::onY1DragEnd)
        .handler("onY2DragEnd", &Level208::onY2DragEnd);
}

}  // namespace wz::game
