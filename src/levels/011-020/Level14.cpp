// Level 14: the window is fogged up; rub the glass with a finger until the view comes through.
#include <algorithm>

#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level14 : public ComponentOf<Level14, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;
    // The fog thins with every stroke, down to this share of its opacity before the view
    // clears: two long rubs show that rubbing is the way, not yet that it is done, and thinner
    // than this the fog already read as a clear pane while the level still waited.
    static constexpr float kThinnestFog = 0.5f;

    Ref<GameObject> correct;
    // The clear view, laid over the fog once the glass is rubbed clean.
    Ref<GameObject> clean;
    bool isDrag = false;
    // The fogged glass that is rubbed.
    Ref<GameObject> glass;
    // Rubbing movements still needed.
    int swipeNum = 200;

    void start() override {
        if (Image* fog = fog_image()) fogAlpha_ = fog->color.a;
        rubTotal_ = std::max(swipeNum, 1);
        StartContract();
    }

    // Moving something across the glass is not rubbing it.
    void OnDrag() { isDrag = true; }
    void OnDragEnd() { isDrag = false; }

    void OnSwiping() {
        if (isDrag) return;
        --swipeNum;
        thin_fog();
        if (swipeNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* c = clean.get()) c->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

    // Reached only through OnSwiping's latch.
    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }

private:
    Image* fog_image() {
        GameObject* g = glass.get();
        return g ? g->get_component<Image>() : nullptr;
    }
    void thin_fog() {
        Image* fog = fog_image();
        if (!fog) return;
        const float left = std::clamp(float(swipeNum) / float(rubTotal_), 0.f, 1.f);
        fog->color.a = fogAlpha_ * (kThinnestFog + (1 - kThinnestFog) * left);
    }

    float fogAlpha_ = 1;
    int rubTotal_ = 200;
};

void register_Level14(TypeRegistry& r) {
    r.add<Level14>("Level14")
        .base<LevelScript>()
        .field("correct", &Level14::correct)
        .field("clean", &Level14::clean)
        .field("glass", &Level14::glass)
        .field("isDrag", &Level14::isDrag)
        .field("swipeNum", &Level14::swipeNum)
        .handler("OnDrag", &Level14::OnDrag)
        .handler("OnDragEnd", &Level14::OnDragEnd)
        .handler("OnSwiping", &Level14::OnSwiping)
        .handler("Correct", &Level14::Correct);
}

}  // namespace wz::game
