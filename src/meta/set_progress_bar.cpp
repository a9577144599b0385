// SetProgressBar: read from the set's best level each time its panel opens.
#include "meta/set_progress_bar.h"

#include <array>
#include <string>

#include "core/game_state.h"
#include "core/tag_ids.h"
#include "flow/level_catalog.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

constexpr int kBestDefault = 1;
// What a bar without its set shows.
constexpr int kNoSet = -1;

}  // namespace

void SetProgressBar::on_enable() {
    const std::array<bool, kChallengeSets> flags = {isCha1, isCha2, isCha3, isCha4, isCha5};
    int passed = kNoSet;
    for (int set = 1; set <= kChallengeSets; ++set) {
        if (!flags[size_t(set - 1)]) continue;
        // The best level is the next to play: 1 with none passed, 11 with all ten.
        passed = engine()->services().prefs->get_int(TagIDs::bestCha(set), kBestDefault) - 1;
        break;
    }
    if (Image* fill = fillImg.get()) fill->fill_amount = float(passed) / kChallengeSetSize;
    if (Text* label = fillText.get())
        label->text = std::to_string(passed) + " / " + std::to_string(kChallengeSetSize);
}

void register_set_progress_bar_type(TypeRegistry& r) {
    r.add<SetProgressBar>("SetProgressBar")
        .field("isCha1", &SetProgressBar::isCha1)
        .field("isCha2", &SetProgressBar::isCha2)
        .field("isCha3", &SetProgressBar::isCha3)
        .field("isCha4", &SetProgressBar::isCha4)
        .field("isCha5", &SetProgressBar::isCha5)
        .field("fillImg", &SetProgressBar::fillImg)
        .field("fillText", &SetProgressBar::fillText);
}

}  // namespace wz::game
