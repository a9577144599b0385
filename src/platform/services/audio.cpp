// The audio rules shared by every backend, and the recording-only NullAudio.
#include "platform/services/audio.h"

#include <algorithm>

#include "platform/base/log.h"

namespace wz {
namespace {

// The window never reads the record, so keep it bounded.
constexpr std::size_t kMaxLastEffects = 256;

float clamp_volume(float volume) {
    if (!(volume >= 0.0f)) return 0.0f;  // also catches NaN
    return std::min(volume, 1.0f);
}

}  // namespace

void Audio::play_effect(std::string_view name) {
    // Checked before the silence test, so an unknown name reaches neither the played nor the
    // suppressed counts.
    if (!check_known(name, SoundKind::Effect)) return;
    if (silenced()) {
        count(suppressed_, name);
        return;
    }
    // With 256 names held, the oldest goes before the new one is added, so the list stays at 256;
    // play_count still includes the dropped starts.
    if (last_effects_.size() >= kMaxLastEffects) last_effects_.erase(last_effects_.begin());
    last_effects_.emplace_back(name);
    count(played_, name);
    Log::info("sound: " + std::string(name));
    start_effect(name);
}

void Audio::play_music(std::string_view name, bool loop) {
    if (!check_known(name, SoundKind::Music)) return;
    // Also covers a looping tune that is still waiting for sound: asking for it twice while muted
    // counts one suppressed request, not two. A request with loop false gets past this and starts
    // the tune afresh.
    if (music_ == name && loop && music_loops_ && (music_started_ || silenced())) return;
    // Needed even while silenced: the backend may hold the old tune paused, and it would come back
    // instead of the new one when sound returns.
    if (music_started_) halt_music();
    music_ = std::string(name);
    music_loops_ = loop;
    music_started_ = false;
    if (silenced()) {
        count(suppressed_, name);
        return;
    }
    count(played_, name);
    Log::info("music: " + music_);
    start_music(name, loop);
    music_started_ = true;
}

void Audio::stop_music() {
    if (music_started_) halt_music();
    // Clearing the name also cancels a tune that was waiting for sound to return.
    music_.clear();
    music_started_ = false;
}

void Audio::set_muted(bool muted) {
    // A mute cuts effects even while paused, so none is left to resume when sound returns.
    if (muted) halt_effects();
    // Read before the flag changes, since silence_changed acts only on a difference between the
    // two states.
    const bool was = silenced();
    muted_ = muted;
    silence_changed(was);
}

void Audio::pause_all(bool paused) {
    const bool was = silenced();
    paused_ = paused;
    silence_changed(was);
}

// Mute and pause overlap: when both are set, lifting one leaves silenced() true, so nothing
// resumes until the other is lifted too.
void Audio::silence_changed(bool was_silenced) {
    const bool now = silenced();
    if (now == was_silenced) return;
    pause_effects(now);
    if (now) {
        if (music_started_) pause_music(true);
        return;
    }
    if (music_started_) {
        pause_music(false);
    } else if (!music_.empty()) {
        // A tune asked for during silence was counted as suppressed then and counts as played now,
        // so that one request shows as 1 in both records.
        count(played_, music_);
        Log::info("music: " + music_);
        start_music(music_, music_loops_);
        music_started_ = true;
    }
}

void Audio::set_effect_volume(float volume) {
    effect_volume_ = clamp_volume(volume);
    apply_volumes(effect_volume_, music_volume_);
}

void Audio::set_music_volume(float volume) {
    music_volume_ = clamp_volume(volume);
    apply_volumes(effect_volume_, music_volume_);
}

int Audio::play_count(std::string_view name) const {
    const auto it = played_.find(name);
    return it == played_.end() ? 0 : it->second;
}

int Audio::suppressed_count(std::string_view name) const {
    const auto it = suppressed_.find(name);
    return it == suppressed_.end() ? 0 : it->second;
}

// Names already warned about are kept, so they stay quiet after a clear.
void Audio::clear_record() {
    last_effects_.clear();
    played_.clear();
    suppressed_.clear();
}

bool Audio::check_known(std::string_view name, SoundKind kind) {
    if (knows(name, kind)) return true;
    const std::string what = kind == SoundKind::Music ? "music" : "effect";
    // The key includes the kind, so one name can warn once as music and once as an effect.
    if (warned_.insert(what + ":" + std::string(name)).second)
        Log::warning("audio: no " + what + " named \"" + std::string(name) + "\"");
    return false;
}

void Audio::count(std::map<std::string, int, std::less<>>& counts, std::string_view name) {
    const auto it = counts.find(name);
    if (it == counts.end())
        counts.emplace(std::string(name), 1);
    else
        ++it->second;
}

NullAudio::NullAudio() {
    for (const SoundRecipe& recipe : standard_sounds())
        known_.emplace_back(std::string(recipe.name), recipe.kind);
}

NullAudio::NullAudio(std::vector<std::pair<std::string, SoundKind>> known)
    : known_(std::move(known)) {}

bool NullAudio::knows(std::string_view name, SoundKind kind) const {
    // Name and kind must both match, so a tune's name passed to play_effect counts as unknown.
    return std::any_of(known_.begin(), known_.end(), [&](const auto& entry) {
        return entry.first == name && entry.second == kind;
    });
}

}  // namespace wz
