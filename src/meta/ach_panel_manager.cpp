// AchPanelManager: the claimed trophies, read from the saved claims whenever the panel opens.
#include "meta/ach_panel_manager.h"

#include <array>

#include "core/game_state.h"
#include "core/tag_ids.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace wz::game {

// Runs at each enabling, so a trophy claimed since the last opening appears on the next one. It
// only lights slots: nothing here puts a locked sprite back.
void AchPanelManager::on_enable() {
    // The three lists are in set order and hold addresses of the members themselves. They are
    // sized by kChallengeSets, so raising that constant without adding entries would leave null
    // pointers for the loop to follow.
    const std::array<Ref<Image>*, kChallengeSets> slots = {&ach1, &ach2, &ach3, &ach4, &ach5};
    const std::array<Ref<Image>*, kChallengeSets> cups = {&cup1, &cup2, &cup3, &cup4, &cup5};
    const std::array<Sprite*, kChallengeSets> lit = {&unlockedCup1, &unlockedCup2, &unlockedCup3,
                                                     &unlockedCup4, &unlockedCup5};
    PrefsStore& prefs = *engine()->services().prefs;
    for (int set = 1; set <= kChallengeSets; ++set) {
        // A claim counts only when the saved value is exactly 1; a key never written reads as 0.
        if (prefs.get_int(TagIDs::achClaimed(set), 0) != 1) continue;
        const size_t i = size_t(set - 1);
        // Set 3 uses index 2: ach3 gets the shared background and cup3 its own unlockedCup3. Each
        // image is tested separately, so a missing one does not stop the other.
        if (Image* slot = slots[i]->get()) slot->sprite = unclockedBg;
        if (Image* c = cups[i]->get()) c->sprite = *lit[i];
    }
}

void register_ach_panel_manager_type(TypeRegistry& r) {
    r.add<AchPanelManager>("AchPanelManager")
        .field("ach1", &AchPanelManager::ach1)
        .field("ach2", &AchPanelManager::ach2)
        .field("ach3", &AchPanelManager::ach3)
        .field("ach4", &AchPanelManager::ach4)
        .field("ach5", &AchPanelManager::ach5)
        .field("cup1", &AchPanelManager::cup1)
        .field("cup2", &AchPanelManager::cup2)
        .field("cup3", &AchPanelManager::cup3)
        .field("cup4", &AchPanelManager::cup4)
        .field("cup5", &AchPanelManager::cup5)
        .field("unclockedBg", &AchPanelManager::unclockedBg)
        .field("unlockedCup1", &AchPanelManager::unlockedCup1)
        .field("unlockedCup2", &AchPanelManager::unlockedCup2)
        .field("unlockedCup3", &AchPanelManager::unlockedCup3)
        .field("unlockedCup4", &AchPanelManager::unlockedCup4)
        .field("unlockedCup5", &AchPanelManager::unlockedCup5);
}

}  // namespace wz::game
