// Level 122: the hamster always ducks into another hole, unless two fingers keep the holes shut
// while a third taps it.
#include <vector>

#include "core/event_center.h"
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "toolkit/hamster_holes.h"
#include "toolkit/level_links.h"

namespace wz::game {

// isHoldNum comes from Level122Shared: the OnButtonHold4 holes count themselves in it while
// they are held down.
class Level122 : public ComponentOf<Level122, LevelScript>, public Level122Shared {
public:
    // Exactly this many held holes catch the hamster; one fewer lets it flee, one more does not
    // count either.
    static constexpr int kHeldToCatch = 2;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Sprite stunnedSprite;
    std::vector<Ref<GameObject>> hamsters;
    int rdIndex = 0;

    void start() override {
        isHoldNum = 0;
        if (!StartContract()) return;
        if (hamsters.empty()) return;
        rdIndex = engine()->services().random.range(0, int(hamsters.size()));
        Show(rdIndex);
        EventCenter::AddListener(EventCenterType::HamsterToNext,
                                 CallBack<int>::of(this, &Level122::HamsterToNext));
        listening_ = true;
    }

    void on_destroy() override {
        if (!listening_ || !EventCenter::HasEntry(EventCenterType::HamsterToNext)) return;
        EventCenter::RemoveListener(EventCenterType::HamsterToNext,
                                    CallBack<int>::of(this, &Level122::HamsterToNext));
        listening_ = false;
    }

    // Holes are numbered from 1.
    void HamsterToNext(int index) { Show(index - 1); }

    // The layout binds the hamster's tap here before its hole's OnClick: caught, the hole then
    // ignores the tap (two holes are held); otherwise the hole sends the hamster on.
    void OnHamsterClick() {
        if (isHoldNum == kHeldToCatch && !isPassed) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        for (const Ref<GameObject>& ref : hamsters) {
            GameObject* hamster = ref.get();
            if (!hamster || !hamster->active_in_hierarchy()) continue;
            if (Image* image = hamster->get_component<Image>()) image->sprite = stunnedSprite;
        }
        Succeed(correct.get(), kPassDelay);
    }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    void Show(int index) {
        if (index < 0 || index >= int(hamsters.size())) return;
        if (GameObject* g = hamsters[size_t(index)].get()) g->set_active(true);
    }

    bool listening_ = false;
};

void register_Level122(TypeRegistry& r) {
    r.add<Level122>("Level122")
        .base<LevelScript>()
        .field("correct", &Level122::correct)
        .field("stunnedSprite", &Level122::stunnedSprite)
        .field("hamsters", &Level122::hamsters)
        .field("rdIndex", &Level122::rdIndex)
        .handler("HamsterToNext", &Level122::HamsterToNext)
        .handler("OnHamsterClick", &Level122::OnHamsterClick)
        .handler("Correct", &Level122::Correct)
        .handler("Wrong", &Level122::Wrong);
}

}  // namespace wz::game
