// AdManager: requests to the ad network, its events, and retries of failed loads.
#include "ui/ad_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/time/timer_service.h"

namespace wz::game {
namespace {

constexpr float kFirstRetryDelay = 0.5f;
constexpr float kRetryGrowth = 2.0f;
constexpr float kLongestRetryDelay = 30.0f;

const char* truth(bool value) {
    return value ? "True" : "False";
}

}  // namespace

float ad_retry_delay(int failures) {
    if (failures < 1) failures = 1;
    const float delay = kFirstRetryDelay * std::pow(kRetryGrowth, float(failures - 1));
    return std::min(delay, kLongestRetryDelay);
}

AdManager* AdManager::Get(Engine* engine) {
    return engine ? Instance(engine->scene()) : nullptr;
}

void AdManager::ResetClassState() {
    MonoSingleton<AdManager>::ResetClassState();
    _onRewarded = nullptr;
}

AdNetwork* AdManager::network() const {
    Engine* e = engine();
    return e ? e->services().ads.get() : nullptr;
}

void AdManager::start() {
    AdNetwork* ads = network();
    if (!ads) return;
    Subscribe(*ads);
    // The platform starts the SDK as the app launches: when the scene comes up after that (a
    // slow boot, a reloaded main scene) the completion has been and gone, so act on it now.
    if (ads->initialized()) SdkInitializationCompletedEvent();
}

void AdManager::Subscribe(AdNetwork& ads) {
    ads.on_initialized.add_listener([this] { SdkInitializationCompletedEvent(); }, this);
    ads.on_rewarded_loaded.add_listener([this] { RewardedVideoAdReadyEvent(); }, this);
    ads.on_rewarded_load_failed.add_listener(
        [this](const Value& v) { RewardedVideoAdLoadFailedEvent(AdNetwork::reason_of(v)); }, this);
    ads.on_rewarded_show_failed.add_listener(
        [this](const Value& v) { RewardedVideoAdShowFailedEvent(AdNetwork::reason_of(v)); }, this);
    ads.on_reward_earned.add_listener([this] { RewardedVideoAdRewardedEvent(); }, this);
    ads.on_interstitial_loaded.add_listener([this] { interRetry_.failures = 0; }, this);
    ads.on_interstitial_load_failed.add_listener(
        [this](const Value& v) { InterstitialAdLoadFailedEvent(AdNetwork::reason_of(v)); }, this);
    ads.on_interstitial_shown.add_listener([this] { InterstitialAdShowSucceededEvent(); }, this);
    ads.on_banner_loaded.add_listener([this] { bannerRetry_.failures = 0; }, this);
    ads.on_banner_load_failed.add_listener([this] { BannerAdLoadFailedEvent(); }, this);
}

bool AdManager::IsRewardedVideoAvailable() const {
    const AdNetwork* ads = network();
    return ads && ads->is_rewarded_ready();
}

void AdManager::ShowReward(RewardCallback onRewarded) {
    const bool available = IsRewardedVideoAvailable();
    Log::info(std::string("ShowRewardFirst ") + truth(available));
    _onRewarded = std::move(onRewarded);
    if (!available) return;
    Log::info("isRewardedVideoAvailable");
    network()->show_rewarded();
}

void AdManager::ShowInter() {
    AdNetwork* ads = network();
    const bool ready = ads && ads->is_interstitial_ready();
    Log::info(std::string("ShowInter ") + truth(ready));
    if (!ready) return;
    Log::info("ShowInterSuccess");
    ads->show_interstitial();
}

void AdManager::ShowBanner() {
    if (AdNetwork* ads = network()) ads->show_banner();
}

void AdManager::HideBanner() {
    if (AdNetwork* ads = network()) ads->hide_banner();
}

// A banner is loaded to be seen: the strip goes up at the bottom as soon as it has loaded.
void AdManager::ToLoadBanner() {
    if (AdNetwork* ads = network()) ads->show_banner();
}

void AdManager::ToLoadInter() {
    Log::info("ToLoadInter");
    if (AdNetwork* ads = network()) ads->load_interstitial();
}

void AdManager::ToLoadRewarded() {
    if (AdNetwork* ads = network()) ads->load_rewarded();
}

void AdManager::SdkInitializationCompletedEvent() {
    Log::info("SdkInitializationCompletedEvent");
    ToLoadInter();
    ToLoadBanner();
    ToLoadRewarded();
}

void AdManager::RewardedVideoAdReadyEvent() {
    rewardedRetry_.failures = 0;
    Log::info("RewardedVideoAdReadyEvent");
}

// A mobile SDK reloads its rewarded videos by itself; the local network does not, so the
// wrapper asks again, with the same growing delay as the other kinds.
void AdManager::RewardedVideoAdLoadFailedEvent(const std::string& error) {
    Log::info("RewardedVideoAdLoadFailedEvent " + error);
    RetryLater(rewardedRetry_, &AdManager::ToLoadRewarded);
}

void AdManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
    Log::info("RewardedVideoAdShowFailedEvent " + error);
}

void AdManager::RewardedVideoAdRewardedEvent() {
    Log::info("RewardedVideoAdRewardedEvent");
    // Copied first: the reward may ask for the next video and replace the stored callback.
    if (RewardCallback reward = _onRewarded) reward();
}

void AdManager::InterstitialAdLoadFailedEvent(const std::string& error) {
    Log::info("InterstitialAdLoadFailedEvent " + error);
    RetryLater(interRetry_, &AdManager::ToLoadInter);
}

void AdManager::InterstitialAdShowSucceededEvent() {
    Log::info("InterstitialAdShowSucceededEvent");
    ToLoadInter();
}

void AdManager::BannerAdLoadFailedEvent() {
    RetryLater(bannerRetry_, &AdManager::ToLoadBanner);
}

void AdManager::RetryLater(Retry& retry, void (AdManager::*load)()) {
    ++retry.failures;
    if (retry.waiting) return;
    retry.waiting = true;
    Retry* r = &retry;
    engine()->timers().after(
        ad_retry_delay(retry.failures),
        [this, r, load] {
            r->waiting = false;
            (this->*load)();
        },
        this);
}

void register_ad_manager_type(TypeRegistry& r) {
    r.add<AdManager>("AdManager")
        .handler("ShowInter", &AdManager::ShowInter)
        .handler("ShowBanner", &AdManager::ShowBanner)
        .handler("HideBanner", &AdManager::HideBanner)
        .handler("ToLoadBanner", &AdManager::ToLoadBanner)
        .handler("ToLoadInter", &AdManager::ToLoadInter)
        .handler("Init", &AdManager::Init);
}

}  // namespace wz::game
