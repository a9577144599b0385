// When a pass is followed by an interstitial advert.
#pragma once

namespace wz::game {

// Whether a classic pass of `passed_level` may offer one at all: never after the first two
// levels or level 8 (its trick is the rating dialog), never once ads are bought off.
bool classic_pass_offers_advert(int passed_level, bool no_ads);
// Whether one is offered, given the classic counter after the pass: every third level from 6.
bool advert_due(int classic_counter);

}  // namespace wz::game
