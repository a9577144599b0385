// Turning a run's set-up into the service bundle the engine boots with.
#include "platform/play/play_setup.h"

#include <filesystem>

#include "platform/base/log.h"
#include "platform/services/services.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// The region a bare language code gets, where the code alone does not say which script.
struct LocaleDefault {
    const char* code;
    const char* locale;
};
constexpr LocaleDefault kLocaleDefaults[] = {
    {"zh", "zh_CN"},
    {"zh-Hant", "zh_TW"},
};

// The one language the platform reports as Unknown, seen by the game only through its locale.
constexpr const char* kUnnamedLanguage = "hi";
constexpr const char* kUnknownLanguage = "Unknown";

}  // namespace

DeviceInfo device_for_language(const std::string& code) {
    DeviceInfo info;
    info.system_language = code == kUnnamedLanguage ? kUnknownLanguage : code;
    info.locale = code;
    for (const auto& d : kLocaleDefaults)
        if (code == d.code) info.locale = d.locale;
    return info;
}

bool prepare_services(Services& services, const PlaySetup& setup, const std::string& data_dir,
                      std::string& error) {
    DeviceInfo device =
        setup.lang ? device_for_language(*setup.lang) : DeviceInfo::from_environment();
    if (setup.device) device.model = *setup.device;
    device.screen_width = setup.screen_width;
    device.screen_height = setup.screen_height;
    services.device = device;

    if (setup.now) {
        std::string why;
        if (!services.clock.set(*setup.now, &why)) {
            error = why;
            return false;
        }
    } else {
        services.clock.follow_real_clock();
    }
    services.random.seed(setup.seed);
    services.urls.set_launch_enabled(false);

    services.data_dir = data_dir;
    if (!data_dir.empty()) {
        if (!ensure_dir(data_dir)) {
            error = "cannot use the data folder " + data_dir;
            return false;
        }
        services.prefs = std::make_unique<PrefsStore>(
            PrefsStore::open((fs::path(data_dir) / kPrefsFileName).string()));
        services.analytics =
            std::make_unique<Analytics>((fs::path(data_dir) / kAnalyticsFileName).string());
        Log::open_file((fs::path(data_dir) / kLogFileName).string());
    } else {
        services.prefs = std::make_unique<PrefsStore>(PrefsStore::in_memory());
        services.analytics.reset();
    }
    if (services.analytics && setup.now) {
        // Event times then follow the set clock, so two runs of a script write the same file.
        const DeviceClock* clock = &services.clock;
        services.analytics->set_time_source([clock] { return double(clock->unix_seconds()); });
    }

    if (setup.ads) {
        services.ads->set_fill(*setup.ads);
        if (*setup.ads) services.ads->stock_ready();
    }
    // The platform starts the ad SDK as the app launches; the game only listens for it.
    services.ads->initialize();

    for (const auto& [key, value] : setup.prefs) {
        if (value.kind == PlayPrefValue::Kind::Int)
            services.prefs->set_int(key, value.number);
        else if (value.kind == PlayPrefValue::Kind::Text)
            services.prefs->set_string(key, value.text);
    }
    return true;
}

}  // namespace wz
