// The game's sounds, synthesised in memory as 16-bit PCM WAV: oscillators, envelopes, a mixer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Every sound is mono at this rate; the mixer converts to the device's format when it loads.
inline constexpr int kSynthSampleRate = 44100;

enum class SoundKind { Effect, Music };

// The names the game plays by.
namespace sound_names {
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kPass = "pass";
inline constexpr std::string_view kWrong = "wrong";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kMenuMusic = "menu_music";
}  // namespace sound_names

enum class Wave { Sine, Triangle };

// Attack and decay run while the note is held, release after; times in seconds, sustain 0..1.
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

// The envelope's level `t` seconds into a note held for `held` seconds. Always 0 at the start
// and from held + release on, and continuous where the release takes over from a short note.
float envelope_level(const Adsr& env, float t, float held);

struct Tone {
    float start = 0;  // seconds
    float held = 0;   // seconds the key is down; the note sounds for held + env.release
    float frequency = 440;
    float amplitude = 0.5f;
    Wave wave = Wave::Sine;
    Adsr env;
};

// Adds tones into a buffer of mono samples (-1..1). With `wrap`, a tone that runs past the end
// continues at the start, which is what makes a loop seamless.
class ToneMixer {
public:
    ToneMixer(float seconds, bool wrap);

    void add(const Tone& tone);
    const std::vector<float>& samples() const { return samples_; }

private:
    std::vector<float> samples_;
    bool wrap_;
};

// A 44-byte RIFF header and 16-bit little-endian mono samples; values beyond -1..1 are clamped.
std::vector<std::uint8_t> encode_wav(std::span<const float> samples,
                                     int sample_rate = kSynthSampleRate);

struct SoundRecipe {
    std::string_view name;
    SoundKind kind;
    std::vector<float> (*render)();
};

// The game's sounds: click, pass, wrong, coin and menu_music.
std::span<const SoundRecipe> standard_sounds();

// The WAV bytes of a standard sound, or empty for an unknown name. The same bytes every call.
std::vector<std::uint8_t> synthesise_sound(std::string_view name);

// Named WAV buffers ready for a mixer to load.
class SoundBank {
public:
    struct Entry {
        std::string name;
        SoundKind kind;
        std::vector<std::uint8_t> wav;
    };

    // Synthesises every standard sound (a few milliseconds of work, done once at start-up).
    static SoundBank standard();

    // Replaces an entry of the same name.
    void add(std::string name, SoundKind kind, std::vector<std::uint8_t> wav);
    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace wz
