// Level 222: the mosquito hides behind the picture on the wall; move the picture and it flies
// off to the lamp, where it can be swatted.
#include "mosquito_level.h"

namespace wz::game {

class Level222 : public MosquitoLevel<Level222> {
public:
    // The picture must be pulled this far left (anchored x) before the mosquito takes off.
    static constexpr float kMovedAsideX = -200.f;
    static constexpr float kFlightSeconds = 0.5f;
    // Where the dropped picture goes in the drawing order: behind the mosquito.
    static constexpr int kPictureOrder = 3;

    Ref<GameObject> dragImg;
    Ref<GameObject> wenzi;
    Ref<GameObject> swz;
    Ref<GameObject> tar;

    void onImgDragEnd() {
        GameObject* img = dragImg.get();
        if (!img) return;
        GameObject* w = wenzi.get();
        GameObject* t = tar.get();
        if (w && t && img->rect().anchored_position().x < kMovedAsideX) {
            Ref<GameObject> landing(t);
            engine()
                ->tweens()
                .move_world(w, t->rect().world_position(), kFlightSeconds)
                .owner(this)
                .on_complete([this, landing] {
                    if (GameObject* m = wenzi.get(); m && landing.get())
                        m->set_parent(landing.get(), /*keep_world=*/true);
                });
        }
        img->set_sibling_index(kPictureOrder);
    }

    void onWzClk() {
        if (isPassed) return;
        Kill(wenzi, swz);
        showCorrect(1);
    }
};

void register_Level222(TypeRegistry& r) {
    register_mosquito_level<Level222>(r.add<Level222>("Level222").base<LevelScript>())
        .field("dragImg", &Level222::dragImg)
        .field("wenzi", &Level222::wenzi)
        .field("swz", &Level222::swz)
        .field("tar", &Level222::tar)
        .handler("onImgDragEnd", &Level222::onImgDragEnd)
        .handler("onWzClk", &Level222::onWzClk);
}

}  // namespace wz::game
