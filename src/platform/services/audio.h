// Sound effects and music by name, with mute, pause and a record of what was played for checks.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/sound_synth.h"

namespace wz {

// The rules (mute, pause, volumes, what counts as played) live here so every backend keeps
// them alike; a backend only turns the resulting requests into sound.
//
// While muted or paused nothing starts: a request is counted as suppressed, not as played, and
// does not show in last_effects(). Music asked for while silenced starts when sound returns;
// music silenced mid-tune resumes where it stopped. Effects are cut by a mute and held by a
// pause. An unknown name logs one warning (once per name) and does nothing else.
class Audio {
public:
    virtual ~Audio() = default;

    void play_effect(std::string_view name);
    // Asking again for the looping tune already playing keeps it going rather than restarting.
    void play_music(std::string_view name, bool loop = true);
    void stop_music();

    void set_muted(bool muted);
    bool muted() const { return muted_; }
    // For leaving the app: holds everything, and releases it on return.
    void pause_all(bool paused);
    bool paused() const { return paused_; }

    // 0 … 1; values outside are clamped.
    void set_effect_volume(float volume);
    float effect_volume() const { return effect_volume_; }
    void set_music_volume(float volume);
    float music_volume() const { return music_volume_; }

    // The tune asked for by the last play_music (empty after stop_music), sounding or not.
    const std::string& current_music() const { return music_; }

    // Effects that started, oldest first (bounded; the oldest drop out).
    const std::vector<std::string>& last_effects() const { return last_effects_; }
    // Starts of an effect or a tune by name, and the requests dropped because sound was off.
    int play_count(std::string_view name) const;
    int suppressed_count(std::string_view name) const;
    void clear_record();

    virtual bool knows(std::string_view name, SoundKind kind) const = 0;

protected:
    virtual void start_effect(std::string_view name) = 0;
    virtual void halt_effects() = 0;
    virtual void pause_effects(bool paused) = 0;
    virtual void start_music(std::string_view name, bool loop) = 0;
    virtual void halt_music() = 0;
    virtual void pause_music(bool paused) = 0;
    virtual void apply_volumes(float effect, float music) = 0;

private:
    bool silenced() const { return muted_ || paused_; }
    void silence_changed(bool was_silenced);
    bool check_known(std::string_view name, SoundKind kind);
    static void count(std::map<std::string, int, std::less<>>& counts, std::string_view name);

    bool muted_ = false;
    bool paused_ = false;
    float effect_volume_ = 1.0f;
    float music_volume_ = 1.0f;
    std::string music_;
    bool music_loops_ = true;
    bool music_started_ = false;  // the backend holds the current tune (perhaps paused)

    std::vector<std::string> last_effects_;
    std::map<std::string, int, std::less<>> played_;
    std::map<std::string, int, std::less<>> suppressed_;
    std::set<std::string, std::less<>> warned_;
};

// Records only: for unit tests and machines without a sound device.
class NullAudio : public Audio {
public:
    // Knows the standard sounds.
    NullAudio();
    explicit NullAudio(std::vector<std::pair<std::string, SoundKind>> known);

    bool knows(std::string_view name, SoundKind kind) const override;

protected:
    void start_effect(std::string_view) override {}
    void halt_effects() override {}
    void pause_effects(bool) override {}
    void start_music(std::string_view, bool) override {}
    void halt_music() override {}
    void pause_music(bool) override {}
    void apply_volumes(float, float) override {}

private:
    std::vector<std::pair<std::string, SoundKind>> known_;
};

}  // namespace wz
