// The game's wrapper around the advertising network: for now only the paced interstitial.
#pragma once

namespace wz::game {

// There is no ad network in the build yet, so nothing is ever ready; the calls still write
// their log lines, which is how a run shows where an advert would have been offered.
class AdManager {
public:
    // Offers an interstitial: "ShowInter" and the readiness go to the engine log.
    static void ShowInter();
};

}  // namespace wz::game
