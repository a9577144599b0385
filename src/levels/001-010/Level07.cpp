// Level 7: six sealed boxes open only when the phone is shaken; then find the odd one inside.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/level_script.h"
#include "core/object_names.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "toolkit/shake.h"

namespace wz::game {

// Keeps the boxes shut until the phone is shaken, then judges picks by box number. Waking draws
// the odd box, start gives it the different sprite and settles the shake threshold, and update
// polls the accelerometer until one shake opens the boxes together. Correct and Wrong compare
// index with the number in the name of the mark's parent, so the box numbered k must be the one
// that holds openImages[k - 1].
class Level07 : public ComponentOf<Level07, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;
    static constexpr int kBoxCount = 6;

    std::vector<Ref<Image>> openImages;  // what each box shows once open, a child of its box
    Sprite differentSprite;
    std::vector<Ref<Button>> buttons;
    int index = 0;  // the odd box, counted from 1
    float vibrator = kShakeThreshold;
    bool isOpened = false;

    void awake() override {
        index = engine()->services().random.range(1, kBoxCount + 1);
    }

    void start() override {
        isPassed = false;
        isOpened = false;
        // An index of 4 puts the odd sprite in openImages[3].
        if (index >= 1 && index <= int(openImages.size()))
            if (Image* odd = openImages[size_t(index - 1)].get()) odd->sprite = differentSprite;
        if (!StartContract(true, false)) return;
        if (IsIpad()) vibrator = kIpadShakeThreshold;
    }

    void update(float) override {
        if (isOpened) return;
        const Vec3 a = engine()->input().acceleration();
        if (!is_shake(a, vibrator)) return;
        isOpened = true;
        for (size_t i = 0; i < openImages.size(); ++i) {
            Image* open = openImages[i].get();
            if (!open) continue;
            // Only the box's Image is switched off: the open picture is its child and would vanish
            // with a deactivated box.
            if (GameObject* box = open->game_object()->parent())
                if (Image* closed = box->get_component<Image>()) closed->set_enabled(false);
            open->game_object()->set_active(true);
            // Buttons pair with pictures by position, and each now points at the picture on show
            // instead of the disabled one.
            if (i < buttons.size())
                if (Button* b = buttons[i].get()) b->target_graphic = Ref<Graphic>(open);
        }
    }

    int GetIndex(GameObject* box) const {
        if (!box) return 0;
        // A name without a number gives 0, which matches no box because index counts from 1.
        return index_in_parentheses(box->name()).value_or(0);
    }

    // Each box hands over its own tick; only the odd box's counts, and only once open.
    void Correct(GameObject* correct) {
        if (!isOpened || isPassed || !correct) return;
        if (GetIndex(correct->parent()) != index) return;
        isPassed = true;
        Succeed(correct, kPassDelay);
    }

    void Wrong(GameObject* wrong) {
        if (isPassed || !wrong) return;
        // Once open, the odd box is not marked wrong; while shut, it is refused like the others.
        if (isOpened && GetIndex(wrong->parent()) == index) return;
        ShowWrong(wrong);
    }
};

void register_Level07(TypeRegistry& r) {
    r.add<Level07>("Level07")
        .base<LevelScript>()
        .field("openImages", &Level07::openImages)
        .field("differentSprite", &Level07::differentSprite)
        .field("buttons", &Level07::buttons)
        .field("index", &Level07::index)
        .field("vibrator", &Level07::vibrator)
        .field("isOpened", &Level07::isOpened)
        .handler("Correct", &Level07::Correct)
        .handler("Wrong", &Level07::Wrong);
}

}  // namespace wz::game
