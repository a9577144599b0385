// Level 9: how many hairs grow on his head? The one on top is only lying there.
#include <string>

#include "core/level_script.h"
#include "toolkit/counter_pad.h"
#include "platform/ui/image.h"

namespace wz::game {

// Runs a number pad whose accepted answer is zero, judged only when OK is pressed. Separately,
// each frame compares the hair's position with the one stored at start and swaps the picture once
// it has moved far enough. That swap neither changes the number nor passes the level.
class Level09 : public CounterPadLevel<Level09> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<Image> girl;
    Sprite amazedSprite;
    Ref<GameObject> hair;
    Vec2 originalPos;
    float distance = 200;
    bool isAmazed = false;

    void start() override {
        isPassed = false;
        if (GameObject* h = hair.get()) originalPos = h->rect().world_position();
        ShowNumber();
        // The latch was cleared above, so StartContract is told to leave it alone.
        StartContract(true, false);
    }

    void update(float) override {
        if (isAmazed) return;
        GameObject* h = hair.get();
        // With the default 200, an offset of (150, 150) is about 212 and counts; exactly 200 does
        // not.
        if (!h || wz::distance(originalPos, h->rect().world_position()) <= distance) return;
        // One-way: putting the hair back does not restore the picture.
        isAmazed = true;
        if (Image* g = girl.get()) g->sprite = amazedSprite;
    }

    void OnOkButtonClick() {
        if (number != 0) Wrong();
        else Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level09(TypeRegistry& r) {
    auto type = r.add<Level09>("Level09");
    register_counter_pad<Level09>(type.base<LevelScript>())
        .field("correct", &Level09::correct)
        .field("wrong", &Level09::wrong)
        .field("girl", &Level09::girl)
        .field("amazedSprite", &Level09::amazedSprite)
        .field("hair", &Level09::hair)
        .field("originalPos", &Level09::originalPos)
        .field("distance", &Level09::distance)
        .field("isAmazed", &Level09::isAmazed)
        .handler("Correct", &Level09::Correct)
        .handler("Wrong", &Level09::Wrong);
}

}  // namespace wz::game
