// Level 9: how many hairs grow on his head? The one on top is only lying there.
#include <string>

#include "core/level_script.h"
#include "toolkit/counter_pad.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level09 : public ComponentOf<Level09, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<Image> girl;
    Sprite amazedSprite;
    Ref<GameObject> hair;
    Ref<Text> numberText;
    Ref<Button> addButton;
    Ref<Button> subButton;
    Ref<Button> okButton;
    Ref<Button> deleteButton;
    Vec2 originalPos;
    float distance = 200;
    bool isAmazed = false;
    int number = 1;

    // The counter's buttons do only what this script says, whatever the layout bound.
    void awake() override {
        counter_pad_rewire(addButton.get(), this, &Level09::OnAddButtonClick);
        counter_pad_rewire(subButton.get(), this, &Level09::OnSubButtonClick);
        counter_pad_rewire(deleteButton.get(), this, &Level09::OnDeleteButtonClick);
        counter_pad_rewire(okButton.get(), this, &Level09::OnOkButtonClick);
    }

    void start() override {
        isPassed = false;
        if (GameObject* h = hair.get()) originalPos = h->rect().world_position();
        counter_pad_show(numberText.get(), number);
        StartContract(true, false);
    }

    void update(float) override {
        if (isAmazed) return;
        GameObject* h = hair.get();
        if (!h || wz::distance(originalPos, h->rect().world_position()) <= distance) return;
        isAmazed = true;
        if (Image* g = girl.get()) g->sprite = amazedSprite;
    }

    void OnAddButtonClick() {
        number = counter_pad_up(number);
        counter_pad_show(numberText.get(), number);
    }
    void OnSubButtonClick() {
        number = counter_pad_down(number);
        counter_pad_show(numberText.get(), number);
    }
    void OnDeleteButtonClick() {
        number = 0;
        counter_pad_show(numberText.get(), number);
    }
    void OnOkButtonClick() {
        if (number != 0) Wrong();
        else Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level09(TypeRegistry& r) {
    r.add<Level09>("Level09")
        .base<LevelScript>()
        .field("correct", &Level09::correct)
        .field("wrong", &Level09::wrong)
        .field("girl", &Level09::girl)
        .field("amazedSprite", &Level09::amazedSprite)
        .field("hair", &Level09::hair)
        .field("numberText", &Level09::numberText)
        .field("addButton", &Level09::addButton)
        .field("subButton", &Level09::subButton)
        .field("okButton", &Level09::okButton)
        .field("deleteButton", &Level09::deleteButton)
        .field("originalPos", &Level09::originalPos)
        .field("distance", &Level09::distance)
        .field("isAmazed", &Level09::isAmazed)
        .field("number", &Level09::number)
        .handler("OnAddButtonClick", &Level09::OnAddButtonClick)
        .handler("OnSubButtonClick", &Level09::OnSubButtonClick)
        .handler("OnDeleteButtonClick", &Level09::OnDeleteButtonClick)
        .handler("OnOkButtonClick", &Level09::OnOkButtonClick)
        .handler("Correct", &Level09::Correct)
        .handler("Wrong", &Level09::Wrong);
}

}  // namespace wz::game
