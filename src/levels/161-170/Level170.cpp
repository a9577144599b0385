// Level 170: one shirt dries in 15 minutes; how long do three take? Set the counter and press OK.
#include <algorithm>

#include "right_move_level.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

// Keeps a number that the plus, minus and clear handlers change through Set, which holds it in
// range and redraws it. Enter compares it with kAnswer and gives the right or the wrong mark; a
// wrong answer leaves the number as it was. After the pass the handlers here do nothing.
class Level170 : public RightMoveLevel<Level170> {
public:
    static constexpr bool kLatched = true;
    static constexpr int kAnswer = 15;
    // The display stops at either end instead of running round.
    static constexpr int kMin = 0;
    static constexpr int kMax = kCounterPadMax;

    Ref<Text> num;
    Ref<Button> OkBtn;
    Ref<Button> deleteBtn;
    int _num = 0;

    void onPlusBtnClk() { Set(_num + 1); }
    void onMinusBtnClk() { Set(_num - 1); }
    void onClearBtnClk() { Set(0); }
    void onEnterBtnClk() {
        if (isPassed) return;
        if (_num == kAnswer)
            Correct();
        else
            Wrong();
    }

protected:
    void awake() override {
        counter_pad_rewire(OkBtn.get(), this, &Level170::onEnterBtnClk);
        counter_pad_rewire(deleteBtn.get(), this, &Level170::onClearBtnClk);
    }
    // Zero is written directly because Set does nothing once the level is passed, and the number
    // and its display have to agree on every enable.
    void on_enable() override {
        RightMoveLevel::on_enable();
        _num = 0;
        counter_pad_show(num.get(), _num);
    }

private:
    void Set(int n) {
        if (isPassed) return;
        // Minus at 0 asks for -1 and stays at 0; plus at kMax stays at kMax.
        _num = std::clamp(n, kMin, kMax);
        counter_pad_show(num.get(), _num);
    }
};

void register_Level170(TypeRegistry& r) {
    auto type = r.add<Level170>("Level170");
    register_right_move_level<Level170>(type.base<LevelScript>())
        .field("num", &Level170::num)
        .field("OkBtn", &Level170::OkBtn)
        .field("deleteBtn", &Level170::deleteBtn)
        .field("_num", &Level170::_num)
        .handler("onPlusBtnClk", &Level170::onPlusBtnClk)
        .handler("onMinusBtnClk", &Level170::onMinusBtnClk)
        .handler("onClearBtnClk", &Level170::onClearBtnClk)
        .handler("onEnterBtnClk", &Level170::onEnterBtnClk);
}

}  // namespace wz::game
