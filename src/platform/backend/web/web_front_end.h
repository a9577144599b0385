// The game in a browser page: the engine stepped at 60 Hz from the page's animation frames,
// drawn on its canvas, fed by its pointer, motion, visibility and history events; or, with the
// page's `play` parameter, the play-script player running the named scripts as the headless
// player does and putting "N passed, M failed" in the page's title.
#pragma once

#include <string>
#include <vector>

#include "platform/play/play_front_end.h"
#include "platform/play/play_host.h"

namespace wz {

class Engine;
class WebRenderer;

// Where the page keeps the game's files: content/ is packed in at kWebFilesRoot, and the data
// folder's store lives in the browser's storage (web_prefs_store.cpp).
constexpr const char* kWebFilesRoot = "/wizzle";
constexpr const char* kWebDataDir = "/wizzle-data";
// Play scripts named by `play` are fetched into this folder before the engine starts.
constexpr const char* kWebPlayDir = "/plays";

// The play-script player's front end in the page: engines stepped frame by frame without a
// screen, as the headless player steps them (the player runs off the page's thread, which
// holds the canvas).
class WebPlayFrontEnd : public SteppedFrontEnd {
public:
    bool screenshot(const std::string& path, std::string& error) override;
};

// Runs the page: returns at once, the browser's event loop drives the rest. `host` must live as
// long as the page.
void run_web_page(PlayHost& host);

}  // namespace wz
