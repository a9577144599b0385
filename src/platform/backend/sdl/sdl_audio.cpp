// SdlAudio: opens the mixer, loads the sound bank from memory and plays by name.
#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/base/log.h"

namespace wz {
namespace {

// Turns a bank of WAV bytes into mixer handles kept by name, and plays them on request.
// Construction opens the device, loads every entry as an effect or as music, then sets the
// volumes. If the device does not open, both handle maps stay empty and open_ stays false, so
// starting a sound finds nothing and the other mixer calls are skipped. Handles belong to this
// object and are freed before the mixer closes.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a click lands on the tap.
constexpr int kDeviceChunkFrames = 1024;
constexpr int kMixChannels = 16;  // overlapping effects before the oldest one is dropped
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;
// Music is given a number of plays and effects a number of repeats, so a single playing is 1 for
// one and 0 for the other.
constexpr int kPlayOnce = 1;
constexpr int kNoLoops = 0;

int mixer_volume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(SoundBank bank) : bank_(std::move(bank)) {
    open_ = open_device();
    if (!open_) return;
    load_bank();
    apply_volumes(effect_volume(), music_volume());
}

// Playback stops before the sounds it reads are freed, and the bank's bytes go last, after this
// body. The subsystem has its own flag because it can be running even though the mixer failed to
// open.
SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(kAllChannels);
        Mix_HaltMusic();
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
        for (auto& [name, tune] : tunes_) Mix_FreeMusic(tune);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("audio: no sound device, playing silently (") + SDL_GetError() +
                     ")");
        return false;
    }
    subsystem_ = true;
    if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceChunkFrames) != 0) {
        Log::warning(std::string("audio: cannot open the sound device, playing silently (") +
                     Mix_GetError() + ")");
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    return true;
}

void SdlAudio::load_bank() {
    for (const SoundBank::Entry& entry : bank_.entries()) {
        // The reader points straight at the bank's bytes without copying them. The loader closes
        // it whether or not loading succeeds, so nothing is released here.
        SDL_RWops* rw = SDL_RWFromConstMem(entry.wav.data(), int(entry.wav.size()));
        const bool freed_by_loader = true;
        if (entry.kind == SoundKind::Effect) {
            if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, freed_by_loader))
                chunks_[entry.name] = chunk;
            else
                Log::error("audio: cannot load effect \"" + entry.name + "\": " + Mix_GetError());
        } else {
            if (Mix_Music* tune = Mix_LoadMUS_RW(rw, freed_by_loader))
                tunes_[entry.name] = tune;
            else
                Log::error("audio: cannot load music \"" + entry.name + "\": " + Mix_GetError());
        }
    }
}

// Answers from the bank rather than the loaded handles, so the result is the same with no device
// or after a failed load.
bool SdlAudio::knows(std::string_view name, SoundKind kind) const {
    const SoundBank::Entry* entry = bank_.find(name);
    return entry && entry->kind == kind;
}

int SdlAudio::effects_sounding() const {
    return open_ ? Mix_Playing(kAllChannels) : 0;
}

bool SdlAudio::music_sounding() const {
    // SDL_mixer counts paused music as playing, hence the second check.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

// Needs no device check: handles exist only after the device opened.
void SdlAudio::start_effect(std::string_view name) {
    const auto it = chunks_.find(name);
    if (it == chunks_.end()) return;
    // With every channel busy the effect is simply not heard; that is no error worth a line.
    Mix_PlayChannel(kAllChannels, it->second, kNoLoops);
}

void SdlAudio::halt_effects() {
    if (open_) Mix_HaltChannel(kAllChannels);
}

void SdlAudio::pause_effects(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(kAllChannels);
    else
        Mix_Resume(kAllChannels);
}

void SdlAudio::start_music(std::string_view name, bool loop) {
    const auto it = tunes_.find(name);
    if (it == tunes_.end()) return;
    if (Mix_PlayMusic(it->second, loop ? kLoopForever : kPlayOnce) != 0)
        Log::error("audio: cannot play music \"" + it->first + "\": " + Mix_GetError());
}

void SdlAudio::halt_music() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pause_music(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

// The constructor calls this after the channels are allocated, since the volume for all channels
// reaches only those that exist.
void SdlAudio::apply_volumes(float effect, float music) {
    if (!open_) return;
    Mix_Volume(kAllChannels, mixer_volume(effect));
    Mix_VolumeMusic(mixer_volume(music));
}

}  // namespace wz
