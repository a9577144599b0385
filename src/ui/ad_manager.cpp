// AdManager's interstitial offer.
#include "ui/ad_manager.h"

#include "platform/base/log.h"

namespace wz::game {

void AdManager::ShowInter() {
    Log::info("ShowInter");
    Log::info("False");  // the readiness: no network, so never ready
}

}  // namespace wz::game
