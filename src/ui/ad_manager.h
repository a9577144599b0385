// AdManager: the game's one way to the ad network: rewarded videos, interstitials, the banner.
#pragma once

#include <functional>
#include <string>

#include "platform/reflect/type_registry.h"
#include "toolkit/singletons.h"

namespace wz {
class AdNetwork;
}

namespace wz::game {

// The wait before the next try of a load that failed, after `failures` failures in a row:
// short at first and doubling, up to a ceiling, so a network that fails at once is asked again
// a few times a minute rather than every frame.
float ad_retry_delay(int failures);

// Found in the scene, or made on first use (MonoSingleton). It listens to the network from its
// start; the network answers later, on the main thread, as a remote SDK does.
class AdManager : public ComponentOf<AdManager, MonoSingleton<AdManager>> {
public:
    using RewardCallback = std::function<void()>;

    // The callback of the latest rewarded-video request. Kept after it runs: a later reward
    // calls whatever was asked for last.
    static inline RewardCallback _onRewarded;

    // The scene's AdManager, made if there is none; null without a running engine.
    static AdManager* Get(Engine* engine);

    void ShowReward(RewardCallback onRewarded);
    void ShowInter();
    void ShowBanner();
    void HideBanner();
    void ToLoadBanner();
    void ToLoadInter();
    void Init() {}

    bool IsRewardedVideoAvailable() const;

    void SdkInitializationCompletedEvent();
    void RewardedVideoAdReadyEvent();
    void RewardedVideoAdLoadFailedEvent(const std::string& error);
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdRewardedEvent();
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdShowSucceededEvent();
    void BannerAdLoadFailedEvent();

    static void ResetClassState();

protected:
    void start() override;

private:
    // One kind's failed loads in a row and whether a retry is already waiting.
    struct Retry {
        int failures = 0;
        bool waiting = false;
    };

    AdNetwork* network() const;
    void Subscribe(AdNetwork& ads);
    void RetryLater(Retry& retry, void (AdManager::*load)());
    void ToLoadRewarded();

    Retry rewardedRetry_;
    Retry interRetry_;
    Retry bannerRetry_;
};

void register_ad_manager_type(TypeRegistry& registry);

}  // namespace wz::game
