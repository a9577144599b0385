// Tests for SdlAudio on SDL's dummy audio driver: loading, playing, mute, pause and no device.
#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/log.h"

namespace wz {
namespace {

// Long enough to be certainly still sounding when a test looks.
constexpr std::string_view kHum = "hum";
constexpr float kHumSeconds = 10.0f;
constexpr std::string_view kOtherTune = "other_tune";

// Counts matching lines, not matches: a line holding the text twice adds one. The totals are per
// test only because SetUp empties the recent log.
int log_lines_containing(std::string_view text) {
    const auto& lines = Log::recent();
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// One sound bank serves the whole suite, while each test builds its own SdlAudio on it, so mute,
// pause and play counts start fresh.
class SdlAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // keep whatever the runner chose
        // A private copy, so the two test sounds added below stay out of the standard set.
        bank_ = new SoundBank(SoundBank::standard());
        ToneMixer hum(kHumSeconds, false);
        hum.add({0, kHumSeconds - 1, 220.0f, 0.2f, Wave::Sine, Adsr{}});
        bank_->add(std::string(kHum), SoundKind::Effect, encode_wav(hum.samples()));
        // The same samples under a second name are enough, since the tests tell tunes apart by
        // name.
        bank_->add(std::string(kOtherTune), SoundKind::Music, encode_wav(hum.samples()));
    }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    void SetUp() override { Log::clear_recent(); }

    static SoundBank* bank_;
};
SoundBank* SdlAudioTest::bank_ = nullptr;

TEST_F(SdlAudioTest, OpensAndPlaysEverySound) {
    SdlAudio audio(*bank_);
    ASSERT_TRUE(audio.device_open()) << SDL_GetError();
    for (const SoundRecipe& recipe : standard_sounds()) {
        if (recipe.kind == SoundKind::Effect)
            audio.play_effect(recipe.name);
        else
            audio.play_music(recipe.name);
        // Holds only while recipe names are unique, because the count is kept per name.
        EXPECT_EQ(audio.play_count(recipe.name), 1) << recipe.name;
    }
    EXPECT_TRUE(audio.music_sounding());
    EXPECT_EQ(log_lines_containing("audio: cannot"), 0);
    EXPECT_TRUE(Log::contains("sound: pass"));
}

TEST_F(SdlAudioTest, MuteCutsEffectsAndHoldsMusicUntilUnmuted) {
    SdlAudio audio(*bank_);
    ASSERT_TRUE(audio.device_open());
    audio.play_music(sound_names::kMenuMusic);
    audio.play_effect(kHum);
    EXPECT_GE(audio.effects_sounding(), 1);

    audio.set_muted(true);
    EXPECT_EQ(audio.effects_sounding(), 0);
    EXPECT_FALSE(audio.music_sounding());
    audio.play_effect(kHum);
    EXPECT_EQ(audio.effects_sounding(), 0);
    // Still 1 from the play before the mute; the muted attempt goes to the suppressed count
    // instead.
    EXPECT_EQ(audio.play_count(kHum), 1);
    EXPECT_EQ(audio.suppressed_count(kHum), 1);

    audio.set_muted(false);
    EXPECT_TRUE(audio.music_sounding());
    // Music comes back but effects do not: neither the hum that was cut nor the one asked for
    // while muted starts now.
    EXPECT_EQ(audio.effects_sounding(), 0);
}

TEST_F(SdlAudioTest, TuneChangedWhileMutedIsTheOneThatResumes) {
    SdlAudio audio(*bank_);
    ASSERT_TRUE(audio.device_open());
    audio.play_music(sound_names::kMenuMusic);
    audio.set_muted(true);
    // While muted, this changes which tune is current without making it sound; unmuting then
    // starts from that choice.
    audio.play_music(kOtherTune);
    EXPECT_FALSE(audio.music_sounding());
    audio.set_muted(false);
    EXPECT_TRUE(audio.music_sounding());
    EXPECT_EQ(audio.current_music(), kOtherTune);
    audio.stop_music();
    EXPECT_FALSE(audio.music_sounding());
}

TEST_F(SdlAudioTest, PauseHoldsEffectsAndMusicAndReleasesThem) {
    SdlAudio audio(*bank_);
    ASSERT_TRUE(audio.device_open());
    audio.play_music(sound_names::kMenuMusic);
    audio.play_effect(kHum);
    audio.pause_all(true);
    // Mix_Paused(-1) counts paused effect channels only, so music needs its own check.
    EXPECT_GE(Mix_Paused(-1), 1);
    EXPECT_FALSE(audio.music_sounding());
    audio.pause_all(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    // Unlike after a mute, the hum is still there: pausing holds its channel instead of ending it.
    EXPECT_GE(audio.effects_sounding(), 1);
    EXPECT_TRUE(audio.music_sounding());
}

TEST_F(SdlAudioTest, VolumesReachTheMixer) {
    SdlAudio audio(*bank_);
    ASSERT_TRUE(audio.device_open());
    audio.set_effect_volume(0.5f);
    audio.set_music_volume(0.25f);
    // Passing -1 as the volume reads it without changing it. With a maximum of 128, 0.5 gives 64
    // here and 0.25 gives 32 for music.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST_F(SdlAudioTest, UnknownNameLogsOnceAndPlaysNothing) {
    SdlAudio audio(*bank_);
    ASSERT_TRUE(audio.device_open());
    audio.play_effect("trumpet");
    audio.play_effect("trumpet");
    audio.play_music("trumpet");
    // The repeated effect adds no second line, and the failed music request must not be reported
    // in these words.
    EXPECT_EQ(log_lines_containing("no effect named \"trumpet\""), 1);
    EXPECT_EQ(audio.effects_sounding(), 0);
    EXPECT_FALSE(audio.music_sounding());
    EXPECT_TRUE(audio.last_effects().empty());
}

TEST_F(SdlAudioTest, WithoutADeviceItLogsOnceAndOnlyRecords) {
    // A driver is chosen when audio is initialised, so the hint below would do nothing if it were
    // already up.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already opened elsewhere";
    // Override priority is needed because SDL_AUDIODRIVER is set in the environment, which beats
    // hints of lower priority.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
    {
        SdlAudio audio(*bank_);
        EXPECT_FALSE(audio.device_open());
        // Checked before any play call, so the single line comes from construction.
        EXPECT_EQ(log_lines_containing("audio:"), 1);
        audio.play_effect(sound_names::kClick);
        audio.play_music(sound_names::kMenuMusic);
        audio.set_muted(true);
        audio.set_muted(false);
        // The effect is recorded although nothing could sound.
        EXPECT_EQ(audio.last_effects(), std::vector<std::string>{"click"});
        EXPECT_FALSE(audio.music_sounding());
    }
    // Otherwise later tests in this process would also ask for the missing driver.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // Runs after the inner scope has destroyed the object, so a failed open must not leave SDL's
    // audio subsystem initialised.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

}  // namespace
}  // namespace wz
