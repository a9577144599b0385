// Level 243: a gift for the dog: opened, it holds a bone, and the bone goes to his mouth.
#include "levels/241-250/gift_level.h"
#include "toolkit/drag_limit.h"

namespace wz::game {

class Level243 : public GiftLevel<Level243> {
public:
    // The dog takes the bone when it is dropped within this squared distance of his mouth.
    static constexpr float kAtMouthSq = 10000;

    Ref<GameObject> gift;
    Ref<GameObject> openGift;
    Ref<GameObject> gutou;
    Ref<GameObject> dog;
    Ref<GameObject> chi;
    Ref<GameObject> mouth;

    void onGiftBtnClk() {
        if (GameObject* closed = gift.get()) closed->set_active(false);
        if (GameObject* open = openGift.get()) open->set_active(true);
        if (GameObject* bone = gutou.get()) {
            bone->set_active(true);
            // Hidden at the start, the bone missed the drag limit the others got then.
            if (!bone->get_component<DragLimit>()) bone->add_component<DragLimit>();
        }
    }

    void onGutouDragEnd() {
        GameObject* bone = gutou.get();
        if (!bone || !mouth || isPassed) return;
        if (SquaredDistance(gutou, mouth) >= kAtMouthSq) return;
        if (GameObject* d = dog.get()) d->set_active(false);
        if (GameObject* eating = chi.get()) eating->set_active(true);
        bone->set_active(false);
        Correct();
    }
};

void register_Level243(TypeRegistry& r) {
    register_gift_level(r.add<Level243>("Level243"))
        .field("gift", &Level243::gift)
        .field("openGift", &Level243::openGift)
        .field("gutou", &Level243::gutou)
        .field("dog", &Level243::dog)
        .field("chi", &Level243::chi)
        .field("mouth", &Level243::mouth)
        .handler("onGiftBtnClk", &Level243::onGiftBtnClk)
        .handler("onGutouDragEnd", &Level243::onGutouDragEnd);
}

}  // namespace wz::game
