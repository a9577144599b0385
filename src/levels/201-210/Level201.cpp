// Level 201: the sleeper sleeps through one ring of the alarm clock; a second tap wakes him.
#include "levels/201-210/sleeper_level.h"

namespace wz::game {

class Level201 : public SleeperLevel<Level201> {
public:
    static constexpr float kWakeDelay = 2;
    // The second ring is shriller: its pulse halves speed up from the next one.
    static constexpr float kFastPulse = 0.2f;

    int _clockNum = 0;

    void onClockClk() {
        if (isPassed) return;
        const int taps = _clockNum++;
        if (taps == 0) {
            Show(z3, false);
            Show(halfHead, true);
            StartPulse();
        } else if (taps == 1) {
            Show(z2, false);
            Show(z1, false);
            Show(halfHead, false);
            Show(wakeHead, true);
            _spd = kFastPulse;
            showCorrect(kWakeDelay);
        }
    }

protected:
    void update(float) override { QuickPassKey(); }
};

void register_Level201(TypeRegistry& r) {
    register_sleeper_level(r.add<Level201>("Level201"),
                           kHalfHead | kWakeHead | kZ1 | kZ2 | kZ3 | kVib)
        .field("_clockNum", &Level201::_clockNum)
        .handler("onClockClk", &Level201::onClockClk);
}

}  // namespace wz::game
