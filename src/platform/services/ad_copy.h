// The words of the stand-in ad network's own screens, in the device's language, as an advert
// SDK shows its chrome in the phone's language whatever app it runs in.
#pragma once

#include <string>
#include <string_view>

namespace wz {

struct AdCopy {
    const char* badge;  // the banner's small tag
    const char* title;  // over the advert
    // The banner's line beside its badge: words of its own, as the badge already says "Ad" and
    // in most languages the title would only say it again.
    const char* caption;
    const char* rewarded_note;      // a rewarded video closed early pays nothing
    const char* interstitial_note;  // an interstitial may be closed at once
    // Countdowns, with "{n}" where the seconds go.
    const char* reward_in;
    const char* ends_in;
};

// The copy for a device language code ("de", "zh-Hant", "pt-BR"); English for any other.
const AdCopy& ad_copy_for(std::string_view language);
// The same, falling back on the locale ("hi_IN") where the device names no language the
// network knows: a phone that reports its language as unknown still shows its locale's.
const AdCopy& ad_copy_for(std::string_view language, std::string_view locale);

// `pattern` with its "{n}" replaced by `seconds`.
std::string ad_countdown(const char* pattern, int seconds);

}  // namespace wz
