// AudioManager: the shell's click and level-pass sounds and the menu music, by clip name.
#pragma once

#include <string>

#include "platform/reflect/type_registry.h"

namespace wz {
class Audio;
}

namespace wz::game {

// The clips are names the engine's audio knows; the players are the engine's effect and music
// channels, reached afresh at every call because the window swaps the real device in after
// start-up.
class AudioManager : public ComponentOf<AudioManager> {
public:
    static inline Ref<AudioManager> instance;

    std::string buttonClip = "click";
    std::string levelPassClip = "pass";
    std::string bgmClip = "menu_music";
    // The wrong-answer buzz and the chime of keys paid out.
    std::string wrongClip = "wrong";
    std::string keyClip = "coin";

    void ButtonClick();
    void LevelPass();
    void WrongAnswer();
    void KeysEarned();
    // On: both channels unmuted and the music playing; off: both muted, the music held.
    void TransformAudio(bool sound);

    // The click of the scene's AudioManager, or nothing when there is none.
    static void Click();

    static void ResetClassState() { instance.reset(); }

protected:
    void awake() override;
    void on_destroy() override;
    // Leaving the app holds every sound; coming back lets them go on.
    void on_application_focus(bool focused) override;

private:
    Audio* audio() const;
};

void register_audio_manager_type(TypeRegistry& registry);

}  // namespace wz::game
