// Level 21: set the clock to the time it is now, read from the phone's own clock.
#include <cstdio>
#include <string>
#include <vector>

#include "core/level_script.h"
#include "core/object_names.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

// Keeps no number of its own: the text of four labels is the player's entry, and the handlers read
// and rewrite it in place. The add and subtract handlers step one label, delete zeroes them, and
// OK turns both the entry and the clock into "HH:MM" strings and passes on an exact match. Because
// the order in numTexts gives each label its place value, reordering it changes the time that is
// read.
class Level21 : public ComponentOf<Level21, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    // Hours read on a twelve-hour dial: 13 and later fold back by twelve, so 14 and 02 agree.
    static constexpr int kLastUnfoldedHour = 12;
    static constexpr int kHoursPerDial = 12;
    static constexpr int kLastDigit = 9;
    static constexpr int kTens = 10;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    // Hour tens, hour units, minute tens, minute units.
    std::vector<Ref<Text>> numTexts;
    Ref<Button> OkBtn;
    Ref<Button> deleteBtn;

    // Only OK and delete are attached in code; the add and subtract handlers need to be told which
    // label to change.
    void start() override {
        StartContract();
        rewire(OkBtn, &Level21::OnOkButtonClick);
        rewire(deleteBtn, &Level21::OnDeleteButtonClick);
    }

    void OnAddButtonClick(Text* numText) {
        if (!numText) return;
        const int digit = digit_of(numText);
        // Each digit wraps alone, 9 to 0, with no carry into its neighbour.
        numText->set_text(std::to_string(digit >= kLastDigit ? 0 : digit + 1));
    }

    void OnSubButtonClick(Text* numText) {
        if (!numText) return;
        const int digit = digit_of(numText);
        numText->set_text(std::to_string(digit <= 0 ? kLastDigit : digit - 1));
    }

    void OnDeleteButtonClick() {
        for (const Ref<Text>& ref : numTexts)
            if (Text* t = ref.get()) t->set_text("0");
    }

    void OnOkButtonClick() {
        // Read once per press, so the hour and minute belong to the same moment and a later press
        // is judged by the later time.
        const LocalTime clock = engine()->services().clock.now();
        const std::string now = two_digits(dial_hour(clock.hour)) + ":" + two_digits(clock.minute);
        // Labels 1, 4, 0, 5 give 1 * 10 + 4 = 14, folded to 2, so "02:05", the same string a clock
        // at 14:05 gives. The minutes are joined as raw text, so both sides need two characters
        // there.
        const std::string input = two_digits(dial_hour(digit_at(0) * kTens + digit_at(1))) + ":" +
                                  label_at(2) + label_at(3);
        Log::info("Now: " + now + "\nInput: " + input);
        if (now == input)
            Correct();
        else
            Wrong();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { ShowWrong(wrong.get()); }

private:
    static int dial_hour(int hour) {
        return hour <= kLastUnfoldedHour ? hour : hour - kHoursPerDial;
    }

    static std::string two_digits(int value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d", value);
        return buffer;
    }

    // A label that somehow holds no digit counts as 0 rather than stopping the handler.
    static int digit_of(const Text* t) { return t ? parse_int(t->text).value_or(0) : 0; }

    // A short list or an empty reference reads as "0", so the index is checked before the element
    // is touched.
    std::string label_at(size_t i) const {
        const Text* t = i < numTexts.size() ? numTexts[i].get() : nullptr;
        return t ? t->text : "0";
    }
    int digit_at(size_t i) const {
        return digit_of(i < numTexts.size() ? numTexts[i].get() : nullptr);
    }

    // Clearing has to come before adding, or the new listener would be removed too. A button that
    // is not set is skipped.
    void rewire(const Ref<Button>& ref, void (Level21::*handler)()) {
        Button* b = ref.get();
        if (!b) return;
        b->on_click.remove_all_listeners();
        b->on_click.add_listener([this, handler] { (this->*handler)(); }, this);
    }
};

void register_Level21(TypeRegistry& r) {
    r.add<Level21>("Level21")
        .base<LevelScript>()
        .field("correct", &Level21::correct)
        .field("wrong", &Level21::wrong)
        .field("numTexts", &Level21::numTexts)
        .field("OkBtn", &Level21::OkBtn)
        .field("deleteBtn", &Level21::deleteBtn)
        .handler("OnAddButtonClick", &Level21::OnAddButtonClick)
        .handler("OnSubButtonClick", &Level21::OnSubButtonClick)
        .handler("OnDeleteButtonClick", &Level21::OnDeleteButtonClick)
        .handler("OnOkButtonClick", &Level21::OnOkButtonClick)
        .handler("Correct", &Level21::Correct)
        .handler("Wrong", &Level21::Wrong);
}

}  // namespace wz::game
