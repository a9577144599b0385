// Level 196: the hungry dog's present holds a bone; opened, the bone goes to his mouth.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level196 : public ChristmasLevel<Level196> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The bone reaches the dog when dropped closer to his mouth than this squared distance (100).
    static constexpr float kMouthSq = 10000;

    Ref<GameObject> gift, openGift, gutou;  // the present shut, open, and the bone inside
    Ref<GameObject> dog, chi, mouth;  // the dog waiting, eating, and where his mouth is

    void onGiftBtnClk() {
        set(gift, false);
        set(openGift, true);
        set(gutou, true);
    }

    void onGutouDragEnd() {
        GameObject* bone = gutou.get();
        GameObject* m = mouth.get();
        if (!bone || !m) return;
        const Vec2 gap = bone->rect().anchored_position() - m->rect().anchored_position();
        if (gap.sqr_length() >= kMouthSq) return;
        set(dog, false);
        set(chi, true);
        set(gutou, false);
        Correct();
    }

private:
    static void set(const Ref<GameObject>& g, bool on) {
        if (GameObject* o = g.get()) o->set_active(on);
    }
};

void register_Level196(TypeRegistry& r) {
    register_christmas_level(r.add<Level196>("Level196"))
        .field("gift", &Level196::gift)
        .field("openGift", &Level196::openGift)
        .field("gutou", &Level196::gutou)
        .field("dog", &Level196::dog)
        .field("chi", &Level196::chi)
        .field("mouth", &Level196::mouth)
        .handler("onGiftBtnClk", &Level196::onGiftBtnClk)
        .handler("onGutouDragEnd", &Level196::onGutouDragEnd);
}

}  // namespace wz::game
