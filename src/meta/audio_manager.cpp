// AudioManager: clicks, the pass fanfare and the menu tune through the engine's audio service.
#include "meta/audio_manager.h"

#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

// The first component to wake stays the instance; a later one does not replace it.
void AudioManager::awake() {
    if (!instance) instance = this;
}

// Only the registered component clears the reference, so destroying a duplicate leaves the working
// one reachable.
void AudioManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// Null when there is no engine or no audio service; each caller tests for it and then does
// nothing. Do not store the result, as the device can be replaced.
Audio* AudioManager::audio() const {
    Engine* e = engine();
    return e ? e->services().audio.get() : nullptr;
}

void AudioManager::ButtonClick() {
    if (Audio* a = audio()) a->play_effect(buttonClip);
}

void AudioManager::LevelPass() {
    if (Audio* a = audio()) a->play_effect(levelPassClip);
}

void AudioManager::WrongAnswer() {
    if (Audio* a = audio()) a->play_effect(wrongClip);
}

void AudioManager::KeysEarned() {
    if (Audio* a = audio()) a->play_effect(keyClip);
}

void AudioManager::TransformAudio(bool sound) {
    Audio* a = audio();
    if (!a) return;
    // The mute state is changed before the music is requested, so the tune starts on a channel
    // that can already be heard. Turning sound off only mutes; no stop is sent.
    a->set_muted(!sound);
    // Asked for while muted, the tune waits and starts the moment sound comes back.
    if (sound) a->play_music(bgmClip);
}

// Static, so code without a reference to the component can still ask for a click.
void AudioManager::Click() {
    if (AudioManager* a = instance.get()) a->ButtonClick();
}

// The flag is inverted: gaining focus passes false and lifts the pause. The mute setting is not
// touched here.
void AudioManager::on_application_focus(bool focused) {
    if (Audio* a = audio()) a->pause_all(!focused);
}

void register_audio_manager_type(TypeRegistry& r) {
    r.add<AudioManager>("AudioManager")
        .field("buttonClip", &AudioManager::buttonClip)
        .field("levelPassClip", &AudioManager::levelPassClip)
        .field("bgmClip", &AudioManager::bgmClip)
        .field("wrongClip", &AudioManager::wrongClip)
        .field("keyClip", &AudioManager::keyClip)
        .handler("ButtonClick", &AudioManager::ButtonClick)
        .handler("LevelPass", &AudioManager::LevelPass)
        .handler("WrongAnswer", &AudioManager::WrongAnswer)
        .handler("KeysEarned", &AudioManager::KeysEarned)
        .handler("TransformAudio", &AudioManager::TransformAudio);
}

}  // namespace wz::game
