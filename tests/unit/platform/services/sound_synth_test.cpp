// Tests for the sound synthesiser: valid WAV bytes, the designed lengths, no clipping, no clicks.
#include "platform/services/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace wz {
namespace {

// Renders each sound to WAV bytes, decodes them again with a strict reader and measures the
// samples. The helpers turn samples into single figures such as peak, loudness, largest step and
// crossing rate, which the tests compare with limits. One table of expected sounds drives the
// length, catalogue and repeatability checks, and the last tests call the encoder, envelope and
// mixer directly.
constexpr int kFullScale = 32767;
// Peaks stay under this so a mix of two effects still leaves headroom.
constexpr int kPeakLimit = int(kFullScale * 0.9);
// An effect that starts or ends further from silence than this clicks.
constexpr int kEdgeLimit = int(kFullScale * 0.01);

// WAV numbers are little-endian. Each byte is widened before shifting, since a byte of 128 or more
// moved up by 24 would not fit a signed int. The caller must ensure that four bytes exist at this
// offset.
std::uint32_t read_u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t read_u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}
// The size is tested first, so the comparison cannot run past the end. Only the four characters
// are compared, not the terminator.
bool has_tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// Reads a WAV as a player would, checking every size field against the bytes actually there.
struct Decoded {
    int rate = 0;
    std::vector<int> samples;
    // Counts one sample per time step, which holds for mono sound. The rate is 0 until decode
    // fills it in, so this has no useful result before then.
    double seconds() const { return double(samples.size()) / rate; }
};

// Uses EXPECT checks because the ASSERT forms return without a value and cannot be used in a
// function that returns one. That is why a short buffer needs its own early return.
Decoded decode(const std::vector<std::uint8_t>& wav) {
    Decoded out;
    EXPECT_GE(wav.size(), 44u);
    if (wav.size() < 44) return out;
    EXPECT_TRUE(has_tag(wav, 0, "RIFF"));
    // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
    EXPECT_EQ(read_u32(wav, 4), wav.size() - 8);
    EXPECT_TRUE(has_tag(wav, 8, "WAVE"));
    EXPECT_TRUE(has_tag(wav, 12, "fmt "));
    EXPECT_EQ(read_u32(wav, 16), 16u);
    EXPECT_EQ(read_u16(wav, 20), 1u);  // PCM
    const int channels = read_u16(wav, 22);
    out.rate = int(read_u32(wav, 24));
    const int block_align = read_u16(wav, 32);
    const int bits = read_u16(wav, 34);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(block_align, channels * bits / 8);
    // Bytes per second: one 16-bit channel makes blocks of 2 bytes, so 8000 samples a second give
    // 16000.
    EXPECT_EQ(read_u32(wav, 28), std::uint32_t(out.rate * block_align));
    EXPECT_TRUE(has_tag(wav, 36, "data"));
    const std::uint32_t data_size = read_u32(wav, 40);
    EXPECT_EQ(data_size, wav.size() - 44);
    // The bound skips a lone last byte. The cast to a signed 16-bit type restores the sign, so
    // bytes FF FF become -1 and not 65535.
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2)
        out.samples.push_back(std::int16_t(read_u16(wav, at)));
    return out;
}

// Samples are held as int, so the absolute value of -32768 fits.
int peak(const std::vector<int>& samples) {
    int most = 0;
    for (int s : samples) most = std::max(most, std::abs(s));
    return most;
}

// Squares are summed as double because a long sound would overflow an int. An empty list would
// divide zero by zero, so callers pass at least one sample.
double rms(const std::vector<int>& samples) {
    double sum = 0;
    for (int s : samples) sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

int largest_step(const std::vector<int>& samples) {
    int most = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        most = std::max(most, std::abs(samples[i] - samples[i - 1]));
    return most;
}

// Upward zero crossings per second: rises with the pitch of what is sounding.
double crossing_rate(const std::vector<int>& samples, int rate, double from, double to) {
    const auto first = std::size_t(from * rate), last = std::size_t(to * rate);
    int crossings = 0;
    // Starts one past the first index because each sample is compared with the one before it. The
    // second bound stops at the end of a short sound.
    for (std::size_t i = first + 1; i < last && i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    return crossings / (to - from);
}

// Equal minimum and maximum demand one exact length, as for the click.
struct SoundCase {
    std::string_view name;
    SoundKind kind;
    double min_seconds;
    double max_seconds;
};

const SoundCase kSounds[] = {
    {sound_names::kClick, SoundKind::Effect, 0.030, 0.030},
    {sound_names::kPass, SoundKind::Effect, 0.5, 0.999},
    {sound_names::kWrong, SoundKind::Effect, 0.2, 0.3},
    {sound_names::kCoin, SoundKind::Effect, 0.1, 0.6},
    {sound_names::kMenuMusic, SoundKind::Music, 8.0, 16.0},
};

TEST(SoundSynth, EverySoundIsValidSoftAndAsLongAsDesigned) {
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(std::string(c.name));
        const Decoded sound = decode(synthesise_sound(c.name));
        EXPECT_EQ(sound.rate, kSynthSampleRate);
        ASSERT_FALSE(sound.samples.empty());
        // Clamping gives the nearest allowed length, so a sound within its limits differs by 0.
        // With limits of 0.1 and 0.6, one of 0.7 s would be off by 0.1. The tolerance is half a
        // sample.
        EXPECT_NEAR(sound.seconds(), std::clamp(sound.seconds(), c.min_seconds, c.max_seconds),
                    0.5 / kSynthSampleRate);
        EXPECT_LT(peak(sound.samples), kPeakLimit);
        EXPECT_GT(peak(sound.samples), kFullScale / 20) << "all but silent";
        // Music is left out because it loops and may have notes ringing across both ends.
        if (c.kind == SoundKind::Effect) {
            EXPECT_LE(std::abs(sound.samples.front()), kEdgeLimit);
            EXPECT_LE(std::abs(sound.samples.back()), kEdgeLimit);
        }
    }
}

TEST(SoundSynth, CatalogueMatchesTheNamesThePlayersUse) {
    // Equal counts together with a match for each name below mean that the catalogue holds no
    // extra sound.
    ASSERT_EQ(standard_sounds().size(), std::size(kSounds));
    for (const SoundCase& c : kSounds) {
        // Kept in a local so that begin and end come from the same container.
        const auto recipes = standard_sounds();
        const auto it = std::find_if(recipes.begin(), recipes.end(),
                                     [&](const SoundRecipe& r) { return r.name == c.name; });
        ASSERT_NE(it, recipes.end()) << c.name;
        EXPECT_EQ(it->kind, c.kind) << c.name;
    }
    // An unknown name gives no bytes at all, not a WAV without samples.
    EXPECT_TRUE(synthesise_sound("trumpet").empty());
}

TEST(SoundSynth, MenuMusicLoopsWithoutASeam) {
    const Decoded music = decode(synthesise_sound(sound_names::kMenuMusic));
    ASSERT_GT(music.samples.size(), 2u);
    // Going from the last sample back to the first is no bigger a step than any inside the tune.
    const int seam = std::abs(music.samples.back() - music.samples.front());
    EXPECT_LE(seam, largest_step(music.samples));
    // Notes still ringing at the end carry on at the start, so the level does not drop there.
    const std::size_t window = music.rate / 100;
    // The windows are a hundredth of a second each, and their loudness may differ by up to 30
    // percent.
    const std::vector<int> start(music.samples.begin(), music.samples.begin() + window);
    const std::vector<int> end(music.samples.end() - window, music.samples.end());
    EXPECT_NEAR(rms(start) / rms(end), 1.0, 0.3);
    // And quiet under the effects.
    EXPECT_LT(peak(music.samples), peak(decode(synthesise_sound(sound_names::kPass)).samples));
}

TEST(SoundSynth, PassArpeggioRises) {
    const Decoded pass = decode(synthesise_sound(sound_names::kPass));
    // Crossings are counted per second, so windows of 0.08 s and 0.25 s can be compared directly.
    // The later one must be at least a fifth higher.
    const double opening = crossing_rate(pass.samples, pass.rate, 0.01, 0.09);
    const double ending = crossing_rate(pass.samples, pass.rate, 0.35, 0.6);
    EXPECT_GT(ending, opening * 1.2);
}

TEST(SoundSynth, OutputIsDeterministic) {
    for (const SoundCase& c : kSounds)
        EXPECT_EQ(synthesise_sound(c.name), synthesise_sound(c.name)) << c.name;
    // The bank must hold the same bytes as a direct call, so playing from it cannot differ from
    // synthesising anew.
    const SoundBank bank = SoundBank::standard();
    for (const SoundCase& c : kSounds) {
        const SoundBank::Entry* entry = bank.find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->wav, synthesise_sound(c.name)) << c.name;
    }
}

TEST(SoundSynth, WavEncoderClampsAndSizesOddLengths) {
    const float samples[] = {0.0f, 0.5f, -0.5f, 1.5f, -1.5f};
    const Decoded decoded = decode(encode_wav(samples, 8000));
    EXPECT_EQ(decoded.rate, 8000);
    // 0.5 * 32767 is 16383.5 and rounds away from zero to 16384 on both sides. Values beyond 1 are
    // clamped, and the lower limit is -32767, which mirrors the upper one.
    EXPECT_EQ(decoded.samples, (std::vector<int>{0, 16384, -16384, kFullScale, -kFullScale}));
    // No samples must still give a complete header, because decode expects at least 44 bytes and a
    // data size of 0.
    EXPECT_TRUE(decode(encode_wav({}, kSynthSampleRate)).samples.empty());
}

TEST(SoundSynth, EnvelopeRisesHoldsAndReleasesWithoutSteps) {
    // The level reaches 1 at 0.1 s, falls to 0.5 by 0.3 s and holds. After release it takes 0.4 s
    // to reach 0.
    const Adsr env{0.1f, 0.2f, 0.5f, 0.4f};
    struct Point {
        float t, held, level;
    };
    // In the last point the note is released at 0.05 s with level 0.5. At 0.25 s half of the
    // release is left, and 0.5 * 0.5 * 0.5 gives 0.125, so the release is a curve; a straight line
    // would give 0.25.
    const Point points[] = {
        {0.0f, 1.0f, 0.0f},     {0.05f, 1.0f, 0.5f}, {0.1f, 1.0f, 1.0f}, {0.3f, 1.0f, 0.5f},
        {0.9f, 1.0f, 0.5f},     {1.0f, 1.0f, 0.5f},  {1.4f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f},
        {0.05f, 0.05f, 0.5f},  // released mid-attack: starts from where the attack got to
        {0.25f, 0.05f, 0.125f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(envelope_level(env, p.t, p.held), p.level, 1e-4f)
            << "t " << p.t << " held " << p.held;
    // Stepping through a short note in sample-sized steps never jumps.
    float previous = 0;
    // Holding for 0.15 s puts the release in the middle of the fall from 1 to 0.5, where a jump
    // would show if the release began from a fixed level.
    for (int i = 0; i <= kSynthSampleRate; ++i) {
        const float level = envelope_level(env, float(i) / kSynthSampleRate, 0.15f);
        EXPECT_LT(std::abs(level - previous), 0.001f) << "sample " << i;
        previous = level;
    }
}

TEST(SoundSynth, LoopingMixerWrapsTailsToTheStart) {
    // The tone starts at 0.9 s, is held for 0.05 s and fades for 0.1 s, so it ends at 1.05 s, just
    // past the one-second buffer. Only the looping mixer carries that last 0.05 s to the start.
    const Tone tone{0.9f, 0.05f, 440.0f, 0.5f, Wave::Sine, Adsr{0.01f, 0.0f, 1.0f, 0.1f}};
    ToneMixer once(1.0f, false), looped(1.0f, true);
    once.add(tone);
    looped.add(tone);
    const auto tail_at_start = [](const std::vector<float>& s) {
        float most = 0;
        // The first tenth of the buffer lies well before the tone begins, so anything heard there
        // must have wrapped around.
        for (std::size_t i = 0; i < s.size() / 10; ++i) most = std::max(most, std::abs(s[i]));
        return most;
    };
    EXPECT_EQ(tail_at_start(once.samples()), 0.0f);
    EXPECT_GT(tail_at_start(looped.samples()), 0.01f);
}

}  // namespace
}  // namespace wz
