// The local ad network: a stand-in for a mobile ad SDK that shows its adverts on the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/base/handle.h"
#include "platform/reflect/event.h"
#include "platform/reflect/value.h"

namespace wz {

struct AdCopy;
class Engine;
class GameObject;
class Text;

enum class AdKind { None, Rewarded, Interstitial, Banner };

// Why a load or a show failed, as the failure events pass it.
constexpr const char* kAdNoFillReason = "no fill";
constexpr const char* kAdLoadErrorReason = "network error";
constexpr const char* kAdNotReadyReason = "no advert ready";
constexpr const char* kAdBusyReason = "an advert is already showing";

// How long the network takes, in game time, as a remote service would.
constexpr double kAdEventLatency = 0.05;  // a few frames between cause and report
constexpr double kAdInitLatency = 0.1;
constexpr double kAdLoadLatency = 0.2;
// A rewarded video pays only after running this long; an interstitial ends after its own time.
constexpr int kRewardedSeconds = 5;
constexpr int kInterstitialSeconds = 3;

// Names of the objects it puts under the scene root, for tests and play scripts.
constexpr const char* kAdOverlayName = "AdOverlay";
constexpr const char* kAdCloseName = "Close";
constexpr const char* kAdBannerName = "AdBanner";

// Behaves like an SDK: every request is answered later, on the main thread, through the events
// below (never inside the call that caused it), and a request can fail. Rewarded videos and
// interstitials are full-screen adverts drawn over everything in the scene; they swallow every
// tap until they close. Their clocks are the engine's game time.
//
// Fill decides availability: with fill on (the default) loads succeed and a closed advert is
// followed by a fresh load of its kind; with fill off every load fails with kAdNoFillReason.
class AdNetwork {
public:
    AdNetwork();
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The scene the adverts are shown in and the timers that deliver events. The engine calls
    // it once it is built; until then requests are only logged.
    void attach(Engine& engine);

    // Reports on_initialized later. Nothing else waits for it: loads work before it too.
    void initialize();
    bool initialized() const { return initialized_; }

    // A load of a unit that is ready, or already loading, starts nothing new: the unit reports
    // loaded (again) or when its pending load ends.
    void load_rewarded();
    void load_interstitial();
    void load_banner();
    bool is_rewarded_ready() const { return rewarded_.ready; }
    bool is_interstitial_ready() const { return interstitial_.ready; }
    bool is_banner_loaded() const { return banner_.ready; }

    // Puts the advert on the screen at once and reports it opened or shown; with nothing
    // ready, or while another advert shows, reports a show failure instead.
    void show_rewarded();
    void show_interstitial();
    // The full-screen advert on the screen now, or None.
    AdKind showing() const { return showing_; }
    // What the × does: ends the advert early (a rewarded video then pays nothing).
    void close_advert();
    // Whole seconds left on the advert's countdown; 0 when none shows.
    int seconds_left() const { return showing_ == AdKind::None ? 0 : seconds_left_; }

    // Shows the banner strip once a banner is loaded, loading one if none is.
    void show_banner();
    void hide_banner();
    bool banner_visible() const;

    // Availability, for tests, play scripts and the window's settings.
    void set_fill(bool fill) { fill_ = fill; }
    bool fill() const { return fill_; }
    // The next `count` loads fail with kAdLoadErrorReason even with fill on.
    void fail_next_loads(int count) { failing_loads_ = count < 0 ? 0 : count; }
    // A rewarded video and an interstitial ready now, as if loaded before the game asked; no
    // events are sent for them.
    void stock_ready();

    // The objects on the screen, or null; gone once the advert closes.
    GameObject* overlay() const;
    GameObject* banner() const;

    // Events, delivered in the order their causes happened. Failures pass the reason as text.
    Event on_initialized;
    Event on_rewarded_loaded;
    Event on_rewarded_load_failed{ValueKind::String};
    Event on_rewarded_opened;
    Event on_rewarded_show_failed{ValueKind::String};
    // Only when a video ran to its end; comes before on_rewarded_closed.
    Event on_reward_earned;
    Event on_rewarded_closed;
    Event on_interstitial_loaded;
    Event on_interstitial_load_failed{ValueKind::String};
    Event on_interstitial_shown;
    Event on_interstitial_show_failed{ValueKind::String};
    Event on_interstitial_closed;
    Event on_banner_loaded;
    Event on_banner_load_failed{ValueKind::String};

    // The reason a failure event passed ("" for anything else).
    static std::string reason_of(const Value& value);

private:
    struct Unit {
        AdKind kind;
        const char* name;
        Event* loaded;
        Event* load_failed;
        bool ready = false;
        bool loading = false;
    };

    void load(Unit& unit);
    void finish_load(Unit& unit, bool filled, const char* reason);
    void show(Unit& unit, Event& opened, Event& show_failed);
    void finish_advert(bool ran_to_end);
    void tick_countdown();
    // Later, from the timers, so a report never runs inside the request that caused it.
    void post(Event& event, double delay, Value argument = {});
    bool can_post(const char* what) const;

    void build_overlay(AdKind kind);
    // The network's own words, in the language of the device it runs on.
    const AdCopy& copy() const;
    void build_banner();
    void refresh_countdown();
    // Keeps the advert drawn over anything the game added since it appeared.
    void raise();

    Engine* engine_ = nullptr;
    // Owns the network's timers and listeners, so none outlives it.
    Object life_;
    // Owns one advert's countdown, replaced when the advert ends.
    std::unique_ptr<Object> advert_life_;

    bool initialized_ = false;
    bool initializing_ = false;
    bool fill_ = true;
    int failing_loads_ = 0;
    Unit rewarded_;
    Unit interstitial_;
    Unit banner_;

    AdKind showing_ = AdKind::None;
    int seconds_left_ = 0;
    bool banner_wanted_ = false;
    Ref<GameObject> overlay_;
    Ref<Text> countdown_;
    Ref<GameObject> banner_strip_;
};

}  // namespace wz
