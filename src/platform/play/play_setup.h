// The device a run pretends to be (language, model, screen, clock, seed) and the service bundle
// it gets, shared by the command line, play scripts and every front end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/play/play_script.h"
#include "platform/services/device.h"
#include "platform/services/random.h"

namespace wz {

struct Services;

// Files a run keeps in its data folder.
constexpr const char* kPrefsFileName = "prefs.sqlite";
constexpr const char* kAnalyticsFileName = "analytics.jsonl";
constexpr const char* kLogFileName = "wizzle.log";

struct PlaySetup {
    std::optional<std::string> lang;    // a play-script language code; unset: the machine's
    std::optional<std::string> device;  // model; unset: DeviceInfo's default
    int screen_width = kDefaultScreenWidth;
    int screen_height = kDefaultScreenHeight;
    std::optional<std::string> now;  // YYYY-MM-DDTHH:MM:SS; unset: the real clock
    uint64_t seed = Random::kDefaultSeed;
    // On: a rewarded video and an interstitial ready from the start, and every load filled.
    // Off: every load fails. Unset: the ad network's default (filled, nothing loaded yet).
    std::optional<bool> ads;
    // Written into the store before the next boot, then forgotten, so a restart does not
    // undo what the game saved meanwhile.
    std::vector<std::pair<std::string, PlayPrefValue>> prefs;
};

// The device facts a language code stands for. "hi" is the one the platform cannot name: it
// reports Unknown with the locale "hi"; any other code is passed on as it is.
DeviceInfo device_for_language(const std::string& code);

// Points `services` at `data_dir` (empty: nothing on disk) and makes them follow `setup`:
// device facts, clock, seed, stored prefs, analytics, the log file and the ad network, which
// it starts initialising. URLs are only logged.
// Returns false and says why when the data folder cannot be used.
bool prepare_services(Services& services, const PlaySetup& setup, const std::string& data_dir,
                      std::string& error);

}  // namespace wz
