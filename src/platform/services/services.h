// The services a front end hands to the engine: storage, device facts, randomness and the rest.
#pragma once

#include <memory>
#include <string>

#include "platform/services/ad_network.h"
#include "platform/services/analytics.h"
#include "platform/services/audio.h"
#include "platform/services/device.h"
#include "platform/services/haptics.h"
#include "platform/services/prefs_store.h"
#include "platform/services/random.h"
#include "platform/services/resources.h"
#include "platform/services/url_opener.h"

namespace wz {

// Every member works from construction (an in-memory store, the default device), so unit tests
// need no set-up; the window and the headless runner replace what they need before booting.
struct Services {
    Services();
    ~Services();

    std::string data_dir;  // empty: nothing is written to disk
    std::unique_ptr<PrefsStore> prefs;
    DeviceInfo device;
    DeviceClock clock;
    Random random;
    Haptics haptics;
    UrlOpener urls;
    std::unique_ptr<Analytics> analytics;  // null until a data folder is known
    Resources resources;
    // Records what would sound; the window swaps in the real device.
    std::unique_ptr<Audio> audio;
    // The local ad network, with fill on; the engine attaches it to its scene and timers.
    std::unique_ptr<AdNetwork> ads;
};

}  // namespace wz
