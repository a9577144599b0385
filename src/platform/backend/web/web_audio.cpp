// Web Audio for the page (see web_audio.h).
#include "platform/backend/web/web_audio.h"

#include <string>

extern "C" {
// From wizzle_services.js.
void wz_js_sound_add(const char* name, const unsigned char* wav, int size);
void wz_js_sound_effect(const char* name);
void wz_js_sound_halt_effects();
void wz_js_sound_music(const char* name, int loop);
void wz_js_sound_halt_music();
// The first argument picks the group: 1 for effects, 0 for music.
void wz_js_sound_pause(int effects, int paused);
void wz_js_sound_volumes(float effect, float music);
}

namespace wz {

// Hands over the sounds under their names up front, so the start calls later send only a name. The
// loop reads bank_ because the parameter has been moved from.
WebAudio::WebAudio(SoundBank bank) : bank_(std::move(bank)) {
    for (const SoundBank::Entry& e : bank_.entries())
        wz_js_sound_add(e.name.c_str(), e.wav.data(), int(e.wav.size()));
}

// A name held under the other kind counts as unknown.
bool WebAudio::knows(std::string_view name, SoundKind kind) const {
    const SoundBank::Entry* entry = bank_.find(name);
    return entry && entry->kind == kind;
}

// A string_view need not end in a NUL, so it is copied; the temporary string lives until the call
// returns.
void WebAudio::start_effect(std::string_view name) {
    wz_js_sound_effect(std::string(name).c_str());
}

void WebAudio::halt_effects() {
    wz_js_sound_halt_effects();
}

void WebAudio::pause_effects(bool paused) {
    wz_js_sound_pause(1, paused);
}

void WebAudio::start_music(std::string_view name, bool loop) {
    wz_js_sound_music(std::string(name).c_str(), loop);
}

void WebAudio::halt_music() {
    wz_js_sound_halt_music();
}

void WebAudio::pause_music(bool paused) {
    wz_js_sound_pause(0, paused);
}

void WebAudio::apply_volumes(float effect, float music) {
    wz_js_sound_volumes(effect, music);
}

}  // namespace wz
