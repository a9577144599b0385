// Level 118: the box is wedged under a low shelf and its lid cannot lift; pull it out to the
// left, then tap it open.
#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level118 : public ComponentOf<Level118, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    // Left of this the box is clear of the shelf.
    static constexpr float kClearX = -100;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> box;
    // What the box's face shows once its lid has popped up.
    Sprite openSprite;
    bool isMoved = false;
    bool isDrag = false;

    void start() override { StartContract(); }

    // The finger that carried the box is released over it, which also reads as a tap; only a
    // tap of its own opens the box.
    void OnDragStart() { isDrag = true; }

    // Pushed back under the shelf, the box is stuck again.
    void OnDragEnd() {
        isDrag = false;
        if (GameObject* b = box.get()) isMoved = b->rect().anchored_position().x < kClearX;
    }

    void OnBoxClick() {
        if (isMoved && !isDrag) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* b = box.get())
            if (GameObject* face = b->find("face"))
                if (Image* image = face->get_component<Image>(); image && !openSprite.name.empty())
                    image->set_sprite(openSprite.name);
        Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
};

void register_Level118(TypeRegistry& r) {
    r.add<Level118>("Level118")
        .base<LevelScript>()
        .field("correct", &Level118::correct)
        .field("wrong", &Level118::wrong)
        .field("box", &Level118::box)
        .field("openSprite", &Level118::openSprite)
        .field("isMoved", &Level118::isMoved)
        .field("isDrag", &Level118::isDrag)
        .handler("OnDragStart", &Level118::OnDragStart)
        .handler("OnDragEnd", &Level118::OnDragEnd)
        .handler("OnBoxClick", &Level118::OnBoxClick)
        .handler("Correct", &Level118::Correct);
}

}  // namespace wz::game
