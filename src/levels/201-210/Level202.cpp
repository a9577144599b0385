// Level 202: the alarm rings and rings; he cannot hear it through his earphones until they are
// pulled out.
#include "levels/201-210/sleeper_level.h"

namespace wz::game {

class Level202 : public SleeperLevel<Level202> {
public:
    static constexpr float kWakeDelay = 2;
    // The earphones are out once their squared distance from home exceeds this (100 units).
    static constexpr float kOutSq = 10000;

    Ref<GameObject> earphone;
    Ref<GameObject> orgPos;
    bool _isMoveOut = false;

    void start() override {
        SleeperLevel::start();
        StartPulse();
    }

protected:
    void update(float) override {
        if (!isPassed && !_isMoveOut && SquaredDistance(earphone, orgPos) > kOutSq) {
            _isMoveOut = true;
            WakeUp();
            showCorrect(kWakeDelay);
        }
        QuickPassKey();
    }
};

void register_Level202(TypeRegistry& r) {
    register_sleeper_level(r.add<Level202>("Level202"), kWakeHead | kZ1 | kZ2 | kZ3 | kVib)
        .field("earphone", &Level202::earphone)
        .field("orgPos", &Level202::orgPos)
        .field("_isMoveOut", &Level202::_isMoveOut);
}

}  // namespace wz::game
