// Level 67: the party is silent until the record is scratched like a DJ would: tap it ten times.
#include "core/level_script.h"

namespace wz::game {

class Level67 : public ComponentOf<Level67, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> record;
    Ref<GameObject> recordTapped;
    Ref<GameObject> correct;
    int tapNum = 10;  // taps still needed

    void start() override { StartContract(); }

    void OnTap() {
        --tapNum;
        if (tapNum <= 0 && !isPassed) Correct();
    }

    void Correct() {
        isPassed = true;
        if (GameObject* r = record.get()) r->set_active(false);
        if (GameObject* r = recordTapped.get()) r->set_active(true);
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level67(TypeRegistry& r) {
    r.add<Level67>("Level67")
        .base<LevelScript>()
        .field("record", &Level67::record)
        .field("recordTapped", &Level67::recordTapped)
        .field("correct", &Level67::correct)
        .field("tapNum", &Level67::tapNum)
        .handler("OnTap", &Level67::OnTap)
        .handler("Correct", &Level67::Correct);
}

}  // namespace wz::game
