// Haptics: history for checks, a log line per haptic, and the optional motor.
#include "platform/services/haptics.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/base/log.h"

namespace wz {
namespace {

// The window never checks the history, so keep it bounded.
constexpr size_t kMaxPending = 1024;

// Ties each kind to its two spellings; both conversion functions below search this one table, so a
// new kind needs a row here to be named or parsed.
struct KindNames {
    HapticKind kind;
    std::string_view word;
    std::string_view enum_name;
};

constexpr KindNames kNames[] = {
    {HapticKind::Selection, "selection", "Selection"},
    {HapticKind::LightImpact, "light-impact", "LightImpact"},
    {HapticKind::MediumImpact, "medium-impact", "MediumImpact"},
    {HapticKind::HeavyImpact, "heavy-impact", "HeavyImpact"},
    {HapticKind::Success, "success", "Success"},
    {HapticKind::Warning, "warning", "Warning"},
    {HapticKind::Failure, "failure", "Failure"},
};

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view haptic_kind_name(HapticKind kind) {
    for (const auto& names : kNames)
        if (names.kind == kind) return names.word;
    return "unknown";
}

std::optional<HapticKind> parse_haptic_kind(std::string_view text) {
    for (const auto& names : kNames) {
        const auto number = std::to_string(int(names.kind));
        // Only the enum name ignores case: "HEAVYIMPACT" and "3" both give HeavyImpact, but
        // "Heavy-Impact" and "03" match nothing.
        if (text == names.word || equal_ignoring_case(text, names.enum_name) || text == number)
            return names.kind;
    }
    return std::nullopt;
}

void Haptics::trigger(HapticKind kind) {
    // When full, the oldest kind is dropped, so saw() can miss a haptic once 1024 newer ones have
    // followed it.
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back(kind);
    Log::info("haptic: " + std::string(haptic_kind_name(kind)));
    // Calling an empty std::function would throw, hence the test.
    if (motor_) motor_(kind);
}

std::vector<HapticKind> Haptics::take_since_last_check() {
    return std::exchange(pending_, {});
}

// Only looks, so asking again gives the same answer until the history is taken.
bool Haptics::saw(HapticKind kind) const {
    return std::find(pending_.begin(), pending_.end(), kind) != pending_.end();
}

}  // namespace wz
