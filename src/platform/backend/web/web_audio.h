// Sound through Web Audio: the game's synthesised effects and tunes decoded by the browser
// once, effects and music on gains of their own. Browsers keep a page silent until it is
// touched, so the context resumes on the first touch (wizzle_services.js).
#pragma once

#include "platform/services/audio.h"
#include "platform/services/sound_synth.h"

namespace wz {

class WebAudio : public Audio {
public:
    explicit WebAudio(SoundBank bank);
    bool knows(std::string_view name, SoundKind kind) const override;

protected:
    void start_effect(std::string_view name) override;
    void halt_effects() override;
    void pause_effects(bool paused) override;
    void start_music(std::string_view name, bool loop) override;
    void halt_music() override;
    void pause_music(bool paused) override;
    void apply_volumes(float effect, float music) override;

private:
    SoundBank bank_;
};

}  // namespace wz
