// Audio through SDL_mixer: the synthesised sounds loaded from memory, silent when no device opens.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/audio.h"
#include "platform/services/sound_synth.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace wz {

class SdlAudio : public Audio {
public:
    // Opens the default device at 44.1 kHz stereo. Where that fails it logs one line and goes on
    // silently, still keeping the record of what was played.
    explicit SdlAudio(SoundBank bank = SoundBank::standard());
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool device_open() const { return open_; }
    bool knows(std::string_view name, SoundKind kind) const override;

    // What the mixer is doing, for tests: channels playing (paused ones included), and whether
    // a tune is playing and not paused.
    int effects_sounding() const;
    bool music_sounding() const;

protected:
    void start_effect(std::string_view name) override;
    void halt_effects() override;
    void pause_effects(bool paused) override;
    void start_music(std::string_view name, bool loop) override;
    void halt_music() override;
    void pause_music(bool paused) override;
    void apply_volumes(float effect, float music) override;

private:
    bool open_device();
    void load_bank();

    // Music streams from these bytes while it plays, so the bank lives as long as the mixer.
    const SoundBank bank_;
    bool subsystem_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, _Mix_Music*, std::less<>> tunes_;
};

}  // namespace wz
