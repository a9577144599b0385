// Level 131: six numbers show for a moment and hide; tap where they were, from 1 to 6.
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/engine.h"

namespace wz::game {

class Level131 : public ComponentOf<Level131, LevelScript> {
public:
    static constexpr int kNumbers = 6;
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kRestartDelay = 0.5f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<GameObject>> numberObjs;  // in the order they are to be tapped
    bool canClick = false;
    int clickNum = 0;  // numbers tapped in order so far

    void start() override {
        StartContract();
        ScheduleHide();
    }

    void HideNumber() {
        _hidePending = false;
        if (isPassed) return;
        ShowMarks(false);
        canClick = true;
    }

    // Each position's button hands over its place in the order.
    void OnButtonClick(int index) {
        if (!canClick) return;
        Log::info("ClickNum: " + std::to_string(clickNum));
        Log::info("Index: " + std::to_string(index));
        if (index == clickNum) {
            ++clickNum;
            if (index < int(numberObjs.size()))
                if (GameObject* mark = numberObjs[size_t(index)].get()) mark->set_active(true);
            CheckCorrect();
            return;
        }
        clickNum = 0;
        Wrong();
    }

    void CheckCorrect() {
        if (isPassed || clickNum != kNumbers) return;
        CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer);
    }

    void Wrong() {
        if (isPassed) return;
        After(kRestartDelay, [this] { Restart(); });
        ShowWrong(wrong.get());
    }

    // Another look at all six; taps made meanwhile still count.
    void Restart() {
        ShowMarks(true);
        ScheduleHide();
    }

protected:
    // The memorise phase is the level's own timer: hidden (the key store, the skins) it stops,
    // and shown again the player gets the whole look afresh, or the numbers would never hide
    // and taps would never count.
    void on_enable() override {
        LevelScript::on_enable();
        if (_hidePending && !isPassed) ScheduleHide();
    }
    void on_disable() override {
        if (Engine* e = engine()) e->timers().cancel(_timer);
        _timer = {};
    }

private:
    void ScheduleHide() {
        if (Engine* e = engine()) e->timers().cancel(_timer);
        _hidePending = true;
        _timer = After(kShowSeconds, [this] { HideNumber(); });
    }
    void ShowMarks(bool shown) {
        for (const Ref<GameObject>& mark : numberObjs)
            if (GameObject* g = mark.get()) g->set_active(shown);
    }

    TimerHandle _timer;
    bool _hidePending = false;  // the numbers show and are due to hide
};

void register_Level131(TypeRegistry& r) {
    r.add<Level131>("Level131")
        .base<LevelScript>()
        .field("correct", &Level131::correct)
        .field("wrong", &Level131::wrong)
        .field("numberObjs", &Level131::numberObjs)
        .field("canClick", &Level131::canClick)
        .field("clickNum", &Level131::clickNum)
        .handler("HideNumber", &Level131::HideNumber)
        .handler("OnButtonClick", &Level131::OnButtonClick)
        .handler("CheckCorrect", &Level131::CheckCorrect)
        .handler("Wrong", &Level131::Wrong)
        .handler("Restart", &Level131::Restart);
}

}  // namespace wz::game
