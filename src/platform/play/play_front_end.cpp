/*
 * Turns a play setup into an engine and drives it frame by frame: opening builds the engine and
 * prepares its services, each frame steps it, and closing destroys it.
 */
#include "platform/play/play_front_end.h"

#include "platform/engine.h"

namespace wz {

std::unique_ptr<Engine> new_play_engine(const PlaySetup& setup, const std::string& data_dir,
                                        std::string& error) {
    EngineConfig config;
    config.screen_size = Vec2(float(setup.screen_width), float(setup.screen_height));
    auto engine = std::make_unique<Engine>(config);
    if (!prepare_services(engine->services(), setup, data_dir, error)) return nullptr;
    return engine;
}

SteppedFrontEnd::SteppedFrontEnd() = default;

SteppedFrontEnd::~SteppedFrontEnd() {
    close();
}

Engine* SteppedFrontEnd::open(const PlaySetup& setup, const std::string& data_dir,
                              std::string& error) {
    // The old engine is destroyed before the new one is built, so the two never share a data
    // folder. If building fails, engine_ stays null and frame() does nothing.
    close();
    engine_ = new_play_engine(setup, data_dir, error);
    return engine_.get();
}

void SteppedFrontEnd::close() {
    engine_.reset();
}

void SteppedFrontEnd::frame(float dt) {
    if (!engine_) return;
    engine_->step(dt);
    ++frames_;
}

}  // namespace wz
