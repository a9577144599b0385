// Levels 41-50 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "localization/language_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace wz::game::test {
namespace {

using Levels41To50 = BatchLevel;

// An object as a handler's argument, as a binding hands it over.
Value arg(GameObject* g) { return Value(static_cast<const Object*>(g)->id()); }

// Each test loads a level, places an object just inside or outside a limit or calls a handler an
// exact number of times, then reads the script's flags and the objects shown. Most tables load the
// level again for each case, because a solved level would answer differently. Handlers that act on
// a particular object are given its id through arg(). Where a result is delayed, waits on both
// sides of the moment pin it down. The level 50 tests also change the game's language and put it
// back.
TEST_F(Levels41To50, Level41WakesForAMouseWithinFiftyOfEitherPlace) {
    struct Case {
        const char* target;
        Vec2 off;
        bool wakes;
    };
    // The limit is a straight-line distance of 50, inclusive. (30, 40) is exactly 50 and wakes;
    // (30, 41) is about 50.8 and (-36, -36) about 50.9, and neither does, though each axis alone
    // is under 50.
    const std::vector<Case> cases = {
        {"target_1", {50, 0}, true},  {"target_1", {51, 0}, false},
        {"target_2", {30, 40}, true}, {"target_2", {30, 41}, false},
        {"target_2", {0, -50}, true}, {"target_1", {-36, -36}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(41), nullptr);
        object("mouse")->rect().set_world_position(centre(c.target) + c.off);
        call("OnDragEnd");
        EXPECT_EQ(!shown("display_Black"), c.wakes) << c.target << " " << c.off.x << "," << c.off.y;
        EXPECT_EQ(flag("isPassed"), c.wakes) << c.target << " " << c.off.x << "," << c.off.y;
    }
}

TEST_F(Levels41To50, Level42OpensThePegOnTheHundredthHeldFrameAndDropsTheDrawing) {
    ASSERT_NE(play(42), nullptr);
    const Vec2 at = centre("clampClose");
    const float hanging = object("papaer")->rect().anchored_position().y;
    finger(InputEvent::finger_down(0, at));
    step();
    // tapNum is read after the first frame, so whatever that frame counted is already off.
    // Stepping one less than remains leaves exactly 1.
    step(number("tapNum") - 1);
    EXPECT_EQ(number("tapNum"), 1);
    EXPECT_TRUE(shown("clampClose")) << "one held frame short";
    EXPECT_LT(object("papaer")->rect().anchored_position().y, hanging)
        << "the drawing sags as the peg gives";
    step();
    EXPECT_FALSE(shown("clampClose"));
    EXPECT_TRUE(shown("clampOpen"));
    finger(InputEvent::finger_up(0, at));
    // The two waits add up to 0.55 s and sit on either side of the landing at 0.5 s, so a tick
    // shown too early or too late fails.
    wait(0.45f);
    EXPECT_FALSE(shown("correct")) << "the tick comes as the drawing lands, 0.5 s on";
    wait(0.1f);
    EXPECT_FLOAT_EQ(object("papaer")->rect().anchored_position().y, -40.f);
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(success_felt());
    wait(0.85f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels41To50, Level43PassesOnlyOnEightySeven) {
    for (int presses : {6, 7, 8}) {
        ASSERT_NE(play(43), nullptr);
        EXPECT_EQ(number("number"), 80);
        // Each press adds one to the starting 80, so the three rounds submit 86, 87 and 88. The
        // last shows that reaching 87 and going past it is not accepted.
        for (int i = 0; i < presses; ++i) call("OnAddButtonClick");
        call("OnOkButtonClick");
        EXPECT_EQ(flag("isPassed"), presses == 7) << 80 + presses;
    }
}

TEST_F(Levels41To50, Level45ClearsTheDizzinessOnTheHundredAndFiftiethSwipeMove) {
    ASSERT_NE(play(45), nullptr);
    CanvasGroup* stars = object("dizzy/stars")->get_component<CanvasGroup>();
    ASSERT_NE(stars, nullptr);
    for (int i = 0; i < 75; ++i) call("OnSwiping");
    const float halfway = stars->alpha;
    EXPECT_LT(halfway, 1.f) << "the fanning shows as it goes";
    // 75 and 74 make 149, one short of the limit. The alpha is compared at both points, so stars
    // that fade once and then stop would fail.
    for (int i = 0; i < 74; ++i) call("OnSwiping");
    EXPECT_LT(stars->alpha, halfway);
    EXPECT_TRUE(shown("dizzy")) << "one swipe move short";
    call("OnSwiping");
    EXPECT_FALSE(shown("dizzy"));
    // The success falls between 0.75 and 0.85 s after the dizziness clears, and the pass has come
    // by 2.1 s.
    wait(0.75f);
    EXPECT_FALSE(success_felt());
    wait(0.1f);
    EXPECT_TRUE(success_felt());
    wait(1.25f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels41To50, Level46UpgradesForAGemWithinEightyAndSendsAFartherOneBack) {
    struct Case {
        Vec2 off;
        bool upgrades;
    };
    // Distance is measured in a straight line and 80 itself counts: (-48, 64) is exactly 80 and
    // upgrades, (-48, 65) is about 80.8 and does not.
    for (const Case& c : {Case{{80, 0}, true}, Case{{81, 0}, false}, Case{{-48, 64}, true},
                          Case{{-48, 65}, false}}) {
        ASSERT_NE(play(46), nullptr);
        GameObject* gem = object("gem (1)");
        const Vec2 home = gem->rect().world_position();
        // The drag start is reported before the gem is moved, while it is still at the place a
        // refused gem must return to.
        call("OnDragStart", arg(gem));
        gem->rect().set_world_position(centre("skill_Lv1") + c.off);
        call("OnDragEnd", arg(gem));
        EXPECT_EQ(shown("skill_Lv2"), c.upgrades) << c.off.x << "," << c.off.y;
        EXPECT_EQ(shown("skill_Lv1"), !c.upgrades) << c.off.x << "," << c.off.y;
        if (!c.upgrades) {
            EXPECT_EQ(gem->rect().world_position(), home);
        }
    }
}

TEST_F(Levels41To50, Level46NeedsTwoUpgradesAndJudgesNoAttackOnceMaxedOrWhileDragging) {
    ASSERT_NE(play(46), nullptr);
    // Taken before any upgrade, because the first one hides skill_Lv1; both gems are then dropped
    // on the same spot.
    const Vec2 sword = centre("skill_Lv1");
    GameObject* gems[] = {object("gem (1)"), object("gem (2)")};

    // No drag end follows until the first gem is dropped, so the attack below is made with the
    // drag still going on.
    call("OnDrag");
    call("Wrong", arg(object("wrong")));
    EXPECT_FALSE(shown("wrong")) << "an attack while a gem is on the move is not judged";
    for (GameObject* gem : gems) {
        call("OnDragStart", arg(gem));
        gem->rect().set_world_position(sword);
        call("OnDragEnd", arg(gem));
    }
    EXPECT_TRUE(shown("skill_LvMax"));
    EXPECT_TRUE(flag("isFinalSkill"));
    // updateNum counts the upgrades still needed, so two drops bring it to 0.
    EXPECT_EQ(number("updateNum"), 0);

    // A third drop on the maxed-out sword changes nothing.
    call("OnDragEnd", arg(gems[0]));
    EXPECT_TRUE(shown("skill_LvMax"));
    EXPECT_FALSE(shown("skill_Lv2"));
    call("Wrong", arg(object("wrong")));
    EXPECT_FALSE(shown("wrong"));

    // The right attack is still accepted once the sword is maxed out, although a wrong one no
    // longer is.
    call("Correct");
    Image* boss = object("boss")->get_component<Image>();
    EXPECT_EQ(boss->sprite_name(), "levels/ogre_crying");
    wait(1.25f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels41To50, Level47JudgesAValueOnlyWhileNoFingerIsDown) {
    struct Case {
        float value;
        bool held;
        bool right;
        bool wrong;
    };
    // 0 is the right value and 1 a wrong one, but only once the finger is up. Held, neither 0 nor
    // 27 brings a verdict, so sliding past a value does not settle the level.
    const std::vector<Case> cases = {
        {0, false, true, false},
        {1, false, false, true},
        {0, true, false, false},
        {27, true, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(47), nullptr);
        if (c.held) {
            finger(InputEvent::finger_down(0, {375, 1100}));
            step();
        }
        call("OnValueChanged", Value(c.value));
        EXPECT_EQ(flag("isPassed"), c.right) << c.value << (c.held ? " held" : "");
        EXPECT_EQ(shown("wrong"), c.wrong) << c.value << (c.held ? " held" : "");
        if (c.held) finger(InputEvent::finger_up(0, {375, 1100}));
        // Runs a frame so that the release is taken in before the next case, which may depend on
        // no finger being down.
        step();
    }
}

TEST_F(Levels41To50, Level48TakesTheWordWithinAHundredOfTheHorse) {
    struct Case {
        Vec2 off;
        bool fed;
    };
    // The limit is 100 in a straight line, inclusive. (-60, -81) is about 100.8 and is refused,
    // though both of its axes are well inside.
    for (const Case& c : {Case{{100, 0}, true}, Case{{101, 0}, false}, Case{{0, -100}, true},
                          Case{{-60, -81}, false}}) {
        ASSERT_NE(play(48), nullptr);
        GameObject* word = object("apple_Text");
        word->rect().set_world_position(centre("target") + c.off);
        call("OnDragEnd", arg(word));
        EXPECT_EQ(flag("isPassed"), c.fed) << c.off.x << "," << c.off.y;
        // An accepted word snaps to the centre of the target, so the one dropped at (100, 0) ends
        // with no offset at all.
        if (c.fed) {
            EXPECT_EQ(word->rect().world_position(), centre("target"));
        }
    }
}

TEST_F(Levels41To50, Level49MovesTheSowOnTheEighthTapAndPassesOnSevenEitherWay) {
    ASSERT_NE(play(49), nullptr);
    // Seven taps must leave the pig in place; the eighth swaps it for pigTapped, and a ninth must
    // not swap it back.
    for (int i = 0; i < 7; ++i) call("OnTap");
    EXPECT_TRUE(shown("pig")) << "one tap short";
    EXPECT_FALSE(shown("pigTapped"));
    call("OnTap");
    EXPECT_FALSE(shown("pig"));
    EXPECT_TRUE(shown("pigTapped"));
    call("OnTap");
    EXPECT_TRUE(shown("pigTapped")) << "later taps change nothing";

    for (int presses : {5, 6, 7}) {
        // Loading again brings back an untapped pig and a number of 1. Six presses make 7 and pass
        // without the sow having been moved; five and seven presses submit 6 and 8 and fail.
        ASSERT_NE(play(49), nullptr);
        for (int i = 0; i < presses; ++i) call("OnAddButtonClick");
        call("OnOkButtonClick");
        EXPECT_EQ(flag("isPassed"), presses == 6) << 1 + presses;
    }
}

// The language is a static that outlives a test, so it is kept when the fixture is built and
// restored in TearDown. Without that, the Arabic of the last table cases would carry over into
// later tests.
class Level50Typed : public BatchLevel {
protected:
    void TearDown() override {
        LanguageManager::language = saved_;
        BatchLevel::TearDown();
    }
    // The result is dereferenced unchecked, so level 50 must be on screen before this is called.
    InputField& field() { return *object("inputField")->get_component<InputField>(); }
    TextLanguage saved_ = LanguageManager::language;
};

TEST_F(Level50Typed, ReadsOnlyAWholeNumberThatFitsAndTreatsAnythingElseAsWrong) {
    struct Case {
        TextLanguage language;
        const char* typed;
        bool right;
    };
    // Leading zeros and surrounding spaces are accepted, a sign or a decimal part is not.
    // 2147483647 still fits a 32-bit int and is simply wrong; 2147483648 is one too many and must
    // count as wrong too, not wrap round. Arabic digits are read only when the language is Arabic,
    // while Western digits work in both.
    const std::vector<Case> cases = {
        {TextLanguage::English, "80021", true},
        {TextLanguage::English, "080021", true},
        {TextLanguage::English, " 80021 ", true},
        {TextLanguage::English, "80020", false},
        {TextLanguage::English, "8000021", false},
        {TextLanguage::English, "-80021", false},
        {TextLanguage::English, "80021.0", false},
        {TextLanguage::English, "eighty", false},
        {TextLanguage::English, "2147483647", false},
        {TextLanguage::English, "2147483648", false},
        {TextLanguage::English, "99999999999", false},
        {TextLanguage::English, "٨٠٠٢١", false},
        {TextLanguage::Arabic, "٨٠٠٢١", true},
        {TextLanguage::Arabic, "80021", true},
        {TextLanguage::Arabic, "٨٠٠٢٠", false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(50), nullptr);
        // Set on every pass, since the level is reloaded but the language stays as the previous
        // case left it.
        LanguageManager::language = c.language;
        field().set_text(c.typed);
        call("OnSubmitButtonClick");
        EXPECT_EQ(flag("isPassed"), c.right) << c.typed;
        EXPECT_EQ(shown("rightAnswer"), c.right) << c.typed;
        EXPECT_EQ(shown("wrong"), !c.right) << c.typed;
        EXPECT_EQ(field().text.empty(), !c.right) << c.typed << ": a wrong answer is wiped";
    }
}

TEST_F(Level50Typed, AnEmptyFieldIsNotJudged) {
    ASSERT_NE(play(50), nullptr);
    call("OnSubmitButtonClick");
    EXPECT_FALSE(shown("wrong"));
    // The failure haptic is checked as well as the mark, because a judgement could be felt without
    // being shown.
    EXPECT_FALSE(engine.services().haptics.saw(HapticKind::Failure));
}

}  // namespace
}  // namespace wz::game::test
