// The settings board on the real shell: its animation and guard, and what the switches switch.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "meta/vibrator_manager.h"
#include "platform/services/audio.h"

namespace wz::game::test {
namespace {

// Drives the settings board through the same UI calls its buttons stand for and reads the results
// from the board's scale, the audio service, the saved preferences and a bound vibration listener.
// ShowSettings toggles the board, so show holds the state it is heading for, while isPlay is back
// to false once a tween is over.
class SettingsBoard : public GameTest {
protected:
    float board_scale() { return ui().settingBoard->rect().local_scale().x; }
    Audio& audio() { return *engine.services().audio; }
};

TEST_F(SettingsBoard, OpensAndClosesWithItsOwnTweensAndIgnoresPressesWhileMoving) {
    EXPECT_EQ(board_scale(), 0);
    ui().ShowSettings();
    step(5);
    ui().ShowSettings();  // mid-way: dropped
    // Had the second press been taken, the toggle would have turned show back to false.
    EXPECT_TRUE(ui().show);
    wait(0.45f);
    EXPECT_FLOAT_EQ(board_scale(), 1);
    EXPECT_FALSE(ui().isPlay);
    ui().ShowSettings();
    EXPECT_FALSE(ui().show);
    wait(0.25f);
    EXPECT_FLOAT_EQ(board_scale(), 0);
}

TEST_F(SettingsBoard, LeavingTheMenuMidOpeningShutsItForGoodAndFreesTheButton) {
    ui().ShowSettings();
    step(5);
    ui().HideSettings();
    EXPECT_EQ(board_scale(), 0);
    // Longer than the 0.45 s allowed for a full opening, so a surviving tween would have shown
    // itself by now.
    wait(0.5f);
    EXPECT_EQ(board_scale(), 0) << "the opening tween must not scale it back up";
    EXPECT_FALSE(ui().isPlay) << "or the settings button would never answer again";
    ui().ShowSettings();
    wait(0.45f);
    EXPECT_FLOAT_EQ(board_scale(), 1);
}

TEST_F(SettingsBoard, SoundOffMutesAndHoldsTheMusicAndSoundOnBringsItBack) {
    EXPECT_EQ(audio().current_music(), "menu_music");
    EXPECT_FALSE(audio().muted());
    ui().SwitchSound();
    EXPECT_TRUE(audio().muted());
    EXPECT_EQ(prefs().get_int("sound"), 0);
    // Counted after muting, so both later checks are relative to it and earlier clicks do not
    // matter.
    const int clicks = audio().play_count("click");
    ui().ClickFeedback();
    EXPECT_EQ(audio().play_count("click"), clicks) << "no click while muted";
    ui().SwitchSound();
    EXPECT_FALSE(audio().muted());
    EXPECT_EQ(audio().play_count("click"), clicks + 1) << "switching back on clicks";
    EXPECT_EQ(prefs().get_int("sound"), 1);
}

TEST_F(SettingsBoard, VibrationListenersHearEverySwitchUntilTheirOwnerGoes) {
    GameObject* owner = engine.scene().create("Listener");
    std::vector<bool> heard;
    VibratorManager::BindEvent([&heard](bool on) { heard.push_back(on); }, owner);
    ASSERT_EQ(heard, std::vector<bool>{true}) << "told the current value at once";
    ui().SwitchVibrate();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ui().vibrate);
    EXPECT_EQ(prefs().get_int("vibrate"), 0);
    // The listener is tied to its owner, so the next switch must leave heard at two entries, even
    // though it turns vibration back on.
    engine.scene().destroy(owner);
    step();
    ui().SwitchVibrate();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(VibratorManager::VibratorEnable());
}

}  // namespace
}  // namespace wz::game::test
