// Level 166: an old lamp with someone inside; rub it sixty times and the genie comes out.
#include <algorithm>

#include "right_move_level.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level166 : public RightMoveLevel<Level166> {
public:
    // The rub that frees the genie latches on its own.
    static constexpr bool kLatched = false;
    static constexpr float kCorrectDelay = 0.8f;

    Ref<GameObject> h1, h2;
    // A shine that grows with every rub, so the player sees the rubbing is working.
    Ref<GameObject> glow;
    int swipeNum = 60;

    void start() override {
        RightMoveLevel::start();
        rubTotal_ = std::max(swipeNum, 1);
        Shine();
    }

    void OnSwiping() {
        --swipeNum;
        Shine();
        if (swipeNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* a = h1.get()) a->set_active(false);
        if (GameObject* b = h2.get()) b->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

private:
    void Shine() {
        GameObject* g = glow.get();
        Image* image = g ? g->get_component<Image>() : nullptr;
        if (!image) return;
        image->color.a = std::clamp(1 - float(swipeNum) / float(rubTotal_), 0.f, 1.f);
    }

    int rubTotal_ = 60;
};

void register_Level166(TypeRegistry& r) {
    auto type = r.add<Level166>("Level166");
    register_right_move_level<Level166>(type.base<LevelScript>())
        .field("h1", &Level166::h1)
        .field("h2", &Level166::h2)
        .field("glow", &Level166::glow)
        .field("swipeNum", &Level166::swipeNum)
        .handler("OnSwiping", &Level166::OnSwiping);
}

}  // namespace wz::game
