// The synthesiser and the recipes of the game's sounds: soft sines and triangles, no files.
#include "platform/services/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wz {
namespace {

// ---- Pitches --------------------------------------------------------------------------------

constexpr float kConcertA = 440.0f;
constexpr int kConcertANote = 69;  // MIDI numbering: 60 is middle C
constexpr float kSemitonesPerOctave = 12.0f;
constexpr float kOctaveUp = 2.0f;  // frequency ratio

// Equal temperament: each semitone multiplies the frequency by the twelfth root of two. C5 is note
// 72, three above concert A, so 440 * 2^(3/12) gives about 523.25 Hz. The float cast keeps the
// division from dropping the fraction of an octave.
float note_frequency(int midi_note) {
    return kConcertA * std::exp2(float(midi_note - kConcertANote) / kSemitonesPerOctave);
}

// Note names as MIDI numbers, so the tunes below read like a score.
constexpr int F2 = 41, G2 = 43, A2 = 45, C3 = 48;
constexpr int F3 = 53, G3 = 55, A3 = 57, B3 = 59;
constexpr int C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
constexpr int C6 = 84, E6 = 88;

// ---- Oscillators ----------------------------------------------------------------------------

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Both waves start at 0 and rise, so a note never starts with a step. The sine turns a unit
// vector by a fixed angle each sample: a few multiplications, where std::sin per sample made
// start-up slow.
class Oscillator {
public:
    Oscillator(Wave wave, float frequency)
        : wave_(wave),
          step_(double(frequency) / kSynthSampleRate),
          turn_cos_(std::cos(kTwoPi * step_)),
          turn_sin_(std::sin(kTwoPi * step_)) {}

    // Returns the current sample and then advances by one, so it must be called exactly once per
    // output sample to hold the pitch.
    float next() {
        if (wave_ == Wave::Sine) {
            const float out = float(sin_);
            // The new sine waits in a local because the cosine update on the next line still needs
            // the old one.
            const double sin = sin_ * turn_cos_ + cos_ * turn_sin_;
            cos_ = cos_ * turn_cos_ - sin_ * turn_sin_;
            sin_ = sin;
            return out;
        }
        // Reads the triangle a quarter cycle ahead so that it starts at 0: phase 0 gives 0.25 and
        // a level of 0, phase 0.25 gives the peak of 1, and phase 0.75 wraps to 0 and gives -1.
        const double shifted = phase_ + 0.25 >= 1.0 ? phase_ - 0.75 : phase_ + 0.25;
        phase_ += step_;
        // One subtraction is enough as long as the frequency stays below the sample rate, which
        // keeps step_ under 1.
        if (phase_ >= 1.0) phase_ -= 1.0;
        return float(1.0 - 4.0 * std::abs(shifted - 0.5));
    }

private:
    Wave wave_;
    double step_;  // cycles per sample
    double turn_cos_, turn_sin_;
    // The unit vector at angle zero; it is turned by turn_cos_ and turn_sin_ and used by the sine
    // only, as phase_ is by the triangle only.
    double sin_ = 0.0, cos_ = 1.0;
    double phase_ = 0.0;  // cycles, 0..1
};

// ---- Click: a soft 30 ms tick ---------------------------------------------------------------

constexpr float kClickSeconds = 0.030f;
constexpr float kClickPitch = 1600.0f;     // high enough to read as a tick
constexpr float kClickBodyPitch = 800.0f;  // an octave below keeps it from sounding thin
constexpr float kClickAmplitude = 0.25f;
constexpr float kClickBodyAmplitude = 0.12f;
// The zero decay with full sustain makes the level go straight from the attack into the release.
// Attack plus release is 28 ms, which fits the 30 ms buffer.
constexpr Adsr kClickEnvelope{0.001f, 0.0f, 1.0f, 0.027f};
// Equal to the attack, so the release starts just as the level reaches 1; a shorter hold would
// lower the peak.
constexpr float kClickHeld = 0.001f;

std::vector<float> render_click() {
    ToneMixer mix(kClickSeconds, false);
    mix.add({0, kClickHeld, kClickPitch, kClickAmplitude, Wave::Sine, kClickEnvelope});
    mix.add({0, kClickHeld, kClickBodyPitch, kClickBodyAmplitude, Wave::Sine, kClickEnvelope});
    return mix.samples();
}

// ---- Pass: a rising major arpeggio that rings on as a chord ---------------------------------

constexpr int kPassNotes[] = {C5, E5, G5, C6};
constexpr float kPassStep = 0.1f;  // seconds between arpeggio notes
constexpr float kPassChordHeldUntil = 0.55f;
constexpr Adsr kPassEnvelope{0.008f, 0.12f, 0.55f, 0.4f};
// The 0.4 repeats the release in kPassEnvelope. The two must change together, because a mixer
// without wrap cuts off whatever runs past its end.
constexpr float kPassSeconds = kPassChordHeldUntil + 0.4f;  // the last release ends here
constexpr float kPassAmplitude = 0.2f;
constexpr float kPassOvertoneAmplitude = 0.06f;  // an octave up, for a bell-like brightness

// Every note is held until the same moment, so later notes are shorter: starts of 0, 0.1, 0.2 and
// 0.3 s give holds of 0.55, 0.45, 0.35 and 0.25 s. All four then fade together. At the fourth
// note's peak the envelopes add up to about 2.66, which times 0.26 is about 0.69, below the clamp
// in encode_wav.
std::vector<float> render_pass() {
    ToneMixer mix(kPassSeconds, false);
    float start = 0;
    for (int note : kPassNotes) {
        const float held = kPassChordHeldUntil - start;
        const float pitch = note_frequency(note);
        mix.add({start, held, pitch, kPassAmplitude, Wave::Sine, kPassEnvelope});
        mix.add(
            {start, held, kOctaveUp * pitch, kPassOvertoneAmplitude, Wave::Sine, kPassEnvelope});
        start += kPassStep;
    }
    return mix.samples();
}

// ---- Wrong: a gentle low buzz ---------------------------------------------------------------

constexpr float kWrongSeconds = 0.25f;
constexpr float kWrongPitch = 146.8f;  // D3
constexpr float kWrongBeat = 8.0f;     // Hz between the two voices: the wobble that buzzes
constexpr float kWrongAmplitude = 0.28f;
constexpr Adsr kWrongEnvelope{0.015f, 0.08f, 0.7f, 0.08f};
// Leaves room for the whole release: 0.25 - 0.08 holds the note for 0.17 s, and the fade ends with
// the buffer.
constexpr float kWrongHeld = kWrongSeconds - kWrongEnvelope.release;

// Two equal voices at 146.8 and 154.8 Hz drift in and out of step every 125 ms, so the sound has
// room for two wobbles. Their amplitudes add up to at most 0.56.
std::vector<float> render_wrong() {
    ToneMixer mix(kWrongSeconds, false);
    mix.add({0, kWrongHeld, kWrongPitch, kWrongAmplitude, Wave::Triangle, kWrongEnvelope});
    mix.add(
        {0, kWrongHeld, kWrongPitch + kWrongBeat, kWrongAmplitude, Wave::Triangle, kWrongEnvelope});
    return mix.samples();
}

// ---- Coin: a light two-note chime -----------------------------------------------------------

constexpr int kCoinFirst = B5;
constexpr int kCoinSecond = E6;
constexpr float kCoinSecondStart = 0.07f;
constexpr float kCoinFirstHeld = 0.06f;
// Shorter than the attack and decay together, so the release begins partway down the decay, at a
// level of about 0.63 rather than the sustain of 0.3.
constexpr float kCoinSecondHeld = 0.05f;
constexpr Adsr kCoinFirstEnvelope{0.003f, 0.05f, 0.4f, 0.05f};
constexpr Adsr kCoinSecondEnvelope{0.003f, 0.15f, 0.3f, 0.3f};
// 0.07 + 0.05 + 0.3 gives 0.42 s, the end of the second note's release. The first note is over by
// 0.11 s, so the two overlap for 40 ms.
constexpr float kCoinSeconds = kCoinSecondStart + kCoinSecondHeld + kCoinSecondEnvelope.release;
constexpr float kCoinAmplitude = 0.3f;
constexpr float kCoinOvertoneAmplitude = 0.06f;

std::vector<float> render_coin() {
    ToneMixer mix(kCoinSeconds, false);
    const float first = note_frequency(kCoinFirst);
    const float second = note_frequency(kCoinSecond);
    mix.add({0, kCoinFirstHeld, first, kCoinAmplitude, Wave::Sine, kCoinFirstEnvelope});
    mix.add({0, kCoinFirstHeld, kOctaveUp * first, kCoinOvertoneAmplitude, Wave::Sine,
             kCoinFirstEnvelope});
    mix.add({kCoinSecondStart, kCoinSecondHeld, second, kCoinAmplitude, Wave::Sine,
             kCoinSecondEnvelope});
    mix.add({kCoinSecondStart, kCoinSecondHeld, kOctaveUp * second, kCoinOvertoneAmplitude,
             Wave::Sine, kCoinSecondEnvelope});
    return mix.samples();
}

// ---- Menu music: four calm bars of I–vi–IV–V, looping ---------------------------------------

constexpr float kMusicBeatsPerMinute = 80.0f;
constexpr float kSecondsPerMinute = 60.0f;
// 60 / 80 gives 0.75 s a beat, so a bar lasts 3 s and the whole loop 12 s.
constexpr float kBeat = kSecondsPerMinute / kMusicBeatsPerMinute;
constexpr int kBeatsPerBar = 4;
constexpr int kMusicBars = 4;
constexpr float kMusicSeconds = kBeat * kBeatsPerBar * kMusicBars;

// One bar of harmony in MIDI note numbers. The table below is sized by kMusicBars, and a bar left
// without an initialiser would hold note 0 throughout.
struct Chord {
    int bass;
    int tones[3];
};
constexpr Chord kChords[kMusicBars] = {
    {C3, {C4, E4, G4}},  // C
    {A2, {A3, C4, E4}},  // A minor
    {F2, {F3, A3, C4}},  // F
    {G2, {G3, B3, D4}},  // G
};

// Slow swells that overlap across the bar lines; the twin a hair sharp makes them shimmer.
constexpr Adsr kPadEnvelope{0.6f, 0.6f, 0.75f, 0.9f};
constexpr float kPadAmplitude = 0.05f;
// Makes the twin beat slowly against its partner: at A3, 220 Hz, the two are 0.88 Hz apart. The
// rate rises with the pitch.
constexpr float kPadTwinRatio = 1.004f;
constexpr float kPadTwinAmplitude = 0.025f;

// A round plucked bass on beats one and three.
constexpr Adsr kBassEnvelope{0.02f, 0.4f, 0.4f, 0.5f};
constexpr float kBassAmplitude = 0.09f;
// 1.6 beats are 1.2 s, and the 0.5 s release takes the note to 1.7 s, so it fades under the next
// bass note, which comes after 1.5 s.
constexpr float kBassHeldBeats = 1.6f;
constexpr int kBassBeats[] = {0, 2};

// Times are in beats from the start of the loop, not of the bar, so the third bar begins at beat
// 8.
struct MelodyNote {
    float beat;
    float beats;
    int note;
};
constexpr MelodyNote kMelody[] = {
    {0, 1, E5},  {1, 1, G5},  {2, 0.5f, E5},  {2.5f, 0.5f, D5},  {3, 1, C5},  // C
    {4, 1, C5},  {5, 1, E5},  {6, 1.5f, A5},  {7.5f, 0.5f, G5},               // Am
    {8, 1, F5},  {9, 1, E5},  {10, 1, C5},    {11, 1, A4},                    // F
    {12, 1, B4}, {13, 1, D5}, {14, 1.5f, G5}, {15.5f, 0.5f, D5},              // G
};
constexpr Adsr kMelodyEnvelope{0.03f, 0.25f, 0.55f, 0.35f};
constexpr float kMelodyAmplitude = 0.1f;
// A one-beat note is held for 0.6375 s of its 0.75 s, and its release then runs into the next
// note.
constexpr float kMelodyLegato = 0.85f;  // share of its length a note is held
// A soft echo three quarters of a beat later fills the space between notes.
constexpr float kEchoDelayBeats = 0.75f;
constexpr float kEchoAmplitude = 0.03f;

// The mixer wraps, so the last bar's releases sound under the first bar when the loop repeats.
// Nothing here may need silence at the loop point.
std::vector<float> render_menu_music() {
    ToneMixer mix(kMusicSeconds, true);
    const float bar = kBeat * kBeatsPerBar;
    for (int i = 0; i < kMusicBars; ++i) {
        const Chord& chord = kChords[i];
        const float bar_start = bar * float(i);
        for (int tone : chord.tones) {
            const float pitch = note_frequency(tone);
            mix.add({bar_start, bar, pitch, kPadAmplitude, Wave::Sine, kPadEnvelope});
            mix.add({bar_start, bar, pitch * kPadTwinRatio, kPadTwinAmplitude, Wave::Sine,
                     kPadEnvelope});
        }
        for (int beat : kBassBeats)
            mix.add({bar_start + kBeat * float(beat), kBeat * kBassHeldBeats,
                     note_frequency(chord.bass), kBassAmplitude, Wave::Sine, kBassEnvelope});
    }
    for (const MelodyNote& note : kMelody) {
        const float start = kBeat * note.beat;
        const float held = kBeat * note.beats * kMelodyLegato;
        const float pitch = note_frequency(note.note);
        mix.add({start, held, pitch, kMelodyAmplitude, Wave::Triangle, kMelodyEnvelope});
        // An echo may even start after the end: the last note begins at 11.625 s, its echo at
        // 12.1875 s, and wrapping places that at 0.1875 s.
        mix.add({start + kBeat * kEchoDelayBeats, held, pitch, kEchoAmplitude, Wave::Triangle,
                 kMelodyEnvelope});
    }
    return mix.samples();
}

// Both synthesise_sound() and SoundBank::standard() walk this table, so a new row reaches both.
// Names must differ, since a later duplicate would replace the earlier one in the bank.
constexpr SoundRecipe kStandardSounds[] = {
    {sound_names::kClick, SoundKind::Effect, render_click},
    {sound_names::kPass, SoundKind::Effect, render_pass},
    {sound_names::kWrong, SoundKind::Effect, render_wrong},
    {sound_names::kCoin, SoundKind::Effect, render_coin},
    {sound_names::kMenuMusic, SoundKind::Music, render_menu_music},
};

// ---- WAV ------------------------------------------------------------------------------------

constexpr std::uint16_t kWavFormatPcm = 1;
constexpr std::uint16_t kWavChannels = 1;
constexpr std::uint16_t kWavBitsPerSample = 16;
constexpr std::uint32_t kWavFmtChunkSize = 16;
// 4 bytes for "WAVE", 8 + 16 for the fmt chunk with its header, and 8 for the data chunk's header.
constexpr std::uint32_t kWavHeaderAfterRiffSize = 36;  // "WAVE", the fmt chunk, the data header
constexpr float kPcmFullScale = 32767.0f;

void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(std::uint8_t(c));
}

// WAV numbers are little-endian, so the low byte goes first whatever the host's byte order: 0x1234
// is written as 34 12.
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(std::uint8_t(value & 0xff));
    out.push_back(std::uint8_t(value >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put_u16(out, std::uint16_t(value & 0xffff));
    put_u16(out, std::uint16_t(value >> 16));
}

}  // namespace

// Works from the time alone and keeps no state. With an attack of 0.01, decay 0.1, sustain 0.7 and
// release 0.1, a note held for 0.3 s is at 0.7 when released; 0.05 s later half the release is
// left, and 0.7 * 0.5 * 0.5 gives 0.175.
float envelope_level(const Adsr& env, float t, float held) {
    if (t <= 0) return 0;
    // The level while the key is down; the decay eases out as a struck string does.
    auto held_level = [&](float x) {
        // A zero attack never enters this branch, so there is no division by zero; the decay and
        // release tests protect their divisions the same way.
        if (x < env.attack) return x / env.attack;
        x -= env.attack;
        if (x < env.decay) {
            const float left = 1 - x / env.decay;
            return env.sustain + (1 - env.sustain) * left * left;
        }
        return env.sustain;
    };
    if (t < held) return held_level(t);
    const float after = t - held;
    if (after >= env.release) return 0;
    const float left = 1 - after / env.release;
    // Fades from the level reached at the moment of release, not from the sustain, so a note let
    // go during its attack or decay does not jump.
    return held_level(held) * left * left;
}

ToneMixer::ToneMixer(float seconds, bool wrap)
    : samples_(std::size_t(std::lround(seconds * kSynthSampleRate)), 0.0f), wrap_(wrap) {}

// Sums the tone onto what is already in the buffer, without scaling or clamping; keeping the total
// within -1..1 is up to the recipes. The start must not be negative, because it becomes an
// unsigned index.
void ToneMixer::add(const Tone& tone) {
    // Also keeps the modulo below from dividing by zero when the buffer has no samples.
    if (samples_.empty()) return;
    const auto first = std::size_t(std::lround(tone.start * kSynthSampleRate));
    // Rounded up so that the last fraction of a sample of the release is not lost; the envelope is
    // 0 beyond it.
    const auto length = std::size_t(std::ceil((tone.held + tone.env.release) * kSynthSampleRate));
    Oscillator oscillator(tone.wave, tone.frequency);
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t at = first + i;
        if (at >= samples_.size()) {
            if (!wrap_) break;
            // A modulo rather than one subtraction, so a tone longer than the loop can go round
            // more than once.
            at %= samples_.size();
        }
        // Computed from the index each time, so rounding errors do not build up over a long tone.
        const float t = float(i) / kSynthSampleRate;
        samples_[at] += tone.amplitude * envelope_level(tone.env, t, tone.held) * oscillator.next();
    }
}

// A 30 ms click at 44100 Hz has 1323 samples, so data_size is 2646, the RIFF size 2682 and the
// whole buffer 2690 bytes.
std::vector<std::uint8_t> encode_wav(std::span<const float> samples, int sample_rate) {
    const std::uint32_t bytes_per_frame = kWavChannels * kWavBitsPerSample / 8;
    const auto data_size = std::uint32_t(samples.size() * bytes_per_frame);
    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderAfterRiffSize + 8 + data_size);
    put_tag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes, which is why the
    // reserve above adds them.
    put_u32(out, kWavHeaderAfterRiffSize + data_size);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, kWavFmtChunkSize);
    put_u16(out, kWavFormatPcm);
    put_u16(out, kWavChannels);
    put_u32(out, std::uint32_t(sample_rate));
    put_u32(out, std::uint32_t(sample_rate) * bytes_per_frame);
    put_u16(out, std::uint16_t(bytes_per_frame));
    put_u16(out, kWavBitsPerSample);
    put_tag(out, "data");
    put_u32(out, data_size);
    for (float sample : samples) {
        // Without the clamp a loud sum would overflow 16 bits and wrap to the opposite sign, heard
        // as a crackle.
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // The step through int16_t keeps the two's complement bits: -1.0 becomes -32767, or
        // 0x8001, written as 01 80. The scale is the same both ways, so -32768 does not occur.
        put_u16(out, std::uint16_t(std::int16_t(std::lround(clamped * kPcmFullScale))));
    }
    return out;
}

std::span<const SoundRecipe> standard_sounds() {
    return kStandardSounds;
}

// Renders afresh on each call and keeps nothing; a SoundBank holds on to the bytes.
std::vector<std::uint8_t> synthesise_sound(std::string_view name) {
    for (const SoundRecipe& recipe : kStandardSounds)
        if (recipe.name == name) return encode_wav(recipe.render());
    return {};
}

SoundBank SoundBank::standard() {
    SoundBank bank;
    for (const SoundRecipe& recipe : kStandardSounds)
        bank.add(std::string(recipe.name), recipe.kind, encode_wav(recipe.render()));
    return bank;
}

// A replaced entry keeps its place in the list. A new one may make the vector grow, which leaves
// pointers from an earlier find() dangling.
void SoundBank::add(std::string name, SoundKind kind, std::vector<std::uint8_t> wav) {
    for (Entry& entry : entries_) {
        if (entry.name == name) {
            entry.kind = kind;
            entry.wav = std::move(wav);
            return;
        }
    }
    entries_.push_back({std::move(name), kind, std::move(wav)});
}

// Returns a pointer into the bank, or null for an unknown name. It must not outlive the bank or be
// kept across an add() of a new name.
const SoundBank::Entry* SoundBank::find(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace wz
