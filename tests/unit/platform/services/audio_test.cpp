// Tests for the audio rules every backend shares: mute, pause, the record and unknown names.
#include "platform/services/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace wz {
namespace {

// The tests drive a NullAudio through requests, mutes and pauses, then read back its record:
// play_count() for sounds that started, suppressed_count() for requests that came during a
// silence. Effects asked for in a silence are lost, while music is remembered and starts once no
// mute or pause is left. The helper counts matching lines in the recent log, which is shared by
// the whole process, so a test that uses it has to clear the log first.
int log_lines_containing(std::string_view text) {
    const auto& lines = Log::recent();
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

TEST(NullAudio, RecordsEffectsInOrderAndCountsThem) {
    NullAudio audio;
    audio.play_effect(sound_names::kClick);
    audio.play_effect(sound_names::kPass);
    audio.play_effect(sound_names::kClick);
    // The record keeps repeats in the order asked, so click appears twice here and its count is 2.
    EXPECT_EQ(audio.last_effects(), (std::vector<std::string>{"click", "pass", "click"}));
    EXPECT_EQ(audio.play_count(sound_names::kClick), 2);
    EXPECT_EQ(audio.play_count(sound_names::kCoin), 0);
    // Clearing drops the counts along with the list of effects.
    audio.clear_record();
    EXPECT_TRUE(audio.last_effects().empty());
    EXPECT_EQ(audio.play_count(sound_names::kClick), 0);
}

TEST(NullAudio, MutedEffectsAreSuppressedNotPlayed) {
    NullAudio audio;
    audio.set_muted(true);
    audio.play_effect(sound_names::kCoin);
    EXPECT_TRUE(audio.last_effects().empty());
    EXPECT_EQ(audio.play_count(sound_names::kCoin), 0);
    EXPECT_EQ(audio.suppressed_count(sound_names::kCoin), 1);
    // Un-muting does not replay what was asked for meanwhile.
    audio.set_muted(false);
    EXPECT_EQ(audio.play_count(sound_names::kCoin), 0);
    audio.play_effect(sound_names::kCoin);
    EXPECT_EQ(audio.play_count(sound_names::kCoin), 1);
}

// How often the tune starts under each order of requests and silences.
TEST(NullAudio, MusicStartsOnceAndWaitsOutSilence) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer. They take Audio&, so
        // the steps use just the interface the backends share.
        void (*steps)(Audio&);
        int starts;
        int suppressed;
    };
    // A start is counted when the tune begins, not when it is asked for. Take "asked while muted":
    // the first request is suppressed (1), the second names the tune already waiting and adds
    // nothing, and un-muting starts it (1). With both mute and pause on, undoing one leaves the
    // other, so starts stay at 0.
    const Case cases[] = {
        {"asked twice keeps playing",
         [](Audio& a) {
             a.play_music(sound_names::kMenuMusic);
             a.play_music(sound_names::kMenuMusic);
         },
         1, 0},
        {"muted then un-muted resumes, not restarts",
         [](Audio& a) {
             a.play_music(sound_names::kMenuMusic);
             a.set_muted(true);
             a.set_muted(false);
         },
         1, 0},
        {"asked while muted starts on un-mute",
         [](Audio& a) {
             a.set_muted(true);
             a.play_music(sound_names::kMenuMusic);
             a.play_music(sound_names::kMenuMusic);
             a.set_muted(false);
         },
         1, 1},
        {"asked while paused starts on return",
         [](Audio& a) {
             a.pause_all(true);
             a.play_music(sound_names::kMenuMusic);
             a.pause_all(false);
         },
         1, 1},
        {"muted and paused needs both undone",
         [](Audio& a) {
             a.set_muted(true);
             a.pause_all(true);
             a.play_music(sound_names::kMenuMusic);
             a.set_muted(false);
         },
         0, 1},
        {"stopped while muted stays stopped",
         [](Audio& a) {
             a.set_muted(true);
             a.play_music(sound_names::kMenuMusic);
             // Stopping drops the waiting request, so un-muting finds nothing to start. The
             // suppressed count keeps the earlier request.
             a.stop_music();
             a.set_muted(false);
         },
         0, 1},
        {"a tune played once restarts when asked again",
         [](Audio& a) {
             // With false as the second argument the same request starts the tune again, giving 2
             // starts where the first row gives 1.
             a.play_music(sound_names::kMenuMusic, false);
             a.play_music(sound_names::kMenuMusic, false);
         },
         2, 0},
    };
    for (const Case& c : cases) {
        // A fresh object for each row, so counts and silences do not carry over.
        NullAudio audio;
        c.steps(audio);
        EXPECT_EQ(audio.play_count(sound_names::kMenuMusic), c.starts) << c.what;
        EXPECT_EQ(audio.suppressed_count(sound_names::kMenuMusic), c.suppressed) << c.what;
    }
}

TEST(NullAudio, PausedEffectsAreSuppressed) {
    NullAudio audio;
    audio.pause_all(true);
    audio.play_effect(sound_names::kClick);
    audio.pause_all(false);
    audio.play_effect(sound_names::kPass);
    // The click asked for during the pause is not replayed afterwards; it shows up in the
    // suppressed count alone.
    EXPECT_EQ(audio.last_effects(), std::vector<std::string>{"pass"});
    EXPECT_EQ(audio.suppressed_count(sound_names::kClick), 1);
}

TEST(NullAudio, UnknownOrMisusedNamesWarnOnceAndDoNothing) {
    NullAudio audio;
    // Without this, warnings left by earlier tests in the same process could be counted below.
    Log::clear_recent();
    audio.play_effect("trumpet");
    audio.play_effect("trumpet");
    audio.play_effect(sound_names::kMenuMusic);  // a tune, not an effect
    audio.play_music(sound_names::kClick);       // an effect, not a tune
    // Two requests for the same unknown name give one warning, so a sound asked for repeatedly
    // cannot flood the log.
    EXPECT_EQ(log_lines_containing("trumpet"), 1);
    // A known name of the wrong kind is treated like an unknown one, and the message names the
    // kind that was asked for.
    EXPECT_EQ(log_lines_containing("no effect named \"menu_music\""), 1);
    EXPECT_EQ(log_lines_containing("no music named \"click\""), 1);
    EXPECT_TRUE(audio.last_effects().empty());
    // An unknown name counts neither as played nor as suppressed, since suppression is for real
    // sounds held back by a silence.
    EXPECT_EQ(audio.play_count("trumpet") + audio.suppressed_count("trumpet"), 0);
    EXPECT_TRUE(audio.current_music().empty());
}

TEST(NullAudio, VolumesAreClamped) {
    NullAudio audio;
    // NaN needs its own row: comparisons with it are false, so an ordinary clamp to 0..1 can hand
    // it straight back. It must become 0. The kept values are all exact in binary, which lets the
    // checks use ==.
    const struct {
        float asked, kept;
    } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        audio.set_effect_volume(c.asked);
        audio.set_music_volume(c.asked);
        EXPECT_EQ(audio.effect_volume(), c.kept) << c.asked;
        EXPECT_EQ(audio.music_volume(), c.kept) << c.asked;
    }
}

TEST(NullAudio, KnowsOnlyWhatItWasGiven) {
    // The table passed in replaces the built-in names instead of adding to them, so click is
    // unknown here. The kind is part of the lookup: beep exists as an effect but not as music.
    NullAudio audio({{"beep", SoundKind::Effect}});
    EXPECT_TRUE(audio.knows("beep", SoundKind::Effect));
    EXPECT_FALSE(audio.knows("beep", SoundKind::Music));
    EXPECT_FALSE(audio.knows(sound_names::kClick, SoundKind::Effect));
}

}  // namespace
}  // namespace wz
