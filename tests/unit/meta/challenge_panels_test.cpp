// The challenge panels on the real main scene: the trophy's one-time claim, the skin reward
// button, progress bars, and the background that goes with each skin.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "meta/claim_panel_manager.h"
#include "meta/on_cha_claim_button.h"
#include "meta/set_progress_bar.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

// Shows challenge panels on the booted main scene and checks their buttons, labels and saved
// claims. The static GameManager::gameMode tells the claim panel which set it is for, so a test
// sets it before showing the panel; a click then stores the claim in the preferences under a key
// with the set's number. The last part changes the background skin and checks which decoration is
// switched on with it.
class ChallengePanelsTest : public GameTest {
protected:
    // Null when the panel has no ClaimPanelManager or its button is not assigned.
    Button* claim_button() {
        auto* manager = ui().chaClaimPanel->get_component<ClaimPanelManager>();
        return manager ? manager->claimButton.get() : nullptr;
    }
    // Hiding first makes the second call a real change even if the panel is already up. The steps
    // give the components a frame to react to each change.
    void reshow(const Ref<GameObject>& panel) {
        panel->set_active(false);
        step();
        panel->set_active(true);
        step();
    }
};

TEST_F(ChallengePanelsTest, TheTrophyOfASetIsClaimedOnce) {
    GameManager::gameMode = GameMode::Cha2;
    reshow(ui().chaClaimPanel);
    ASSERT_NE(claim_button(), nullptr);
    EXPECT_TRUE(claim_button()->interactable);
    EXPECT_TRUE(ui().chaClaimPanel->find("Card/achText2")->active_in_hierarchy());
    EXPECT_FALSE(ui().chaClaimPanel->find("Card/achText1")->active_in_hierarchy());

    claim_button()->click();
    EXPECT_EQ(prefs().get_int("ach2Claimed", 0), 1);
    EXPECT_FALSE(claim_button()->interactable);

    // The second showing has to find the claim in the preferences again, so the button must stay
    // shut after a refresh and not just after the click.
    reshow(ui().chaClaimPanel);
    EXPECT_FALSE(claim_button()->interactable);
    EXPECT_EQ(prefs().get_int("ach1Claimed", 0), 0);
}

TEST_F(ChallengePanelsTest, OutsideASetTheClaimButtonIsOpenAndClaimsNothing) {
    GameManager::gameMode = GameMode::Classic;
    reshow(ui().chaClaimPanel);
    EXPECT_TRUE(claim_button()->interactable);
    claim_button()->click();
    // Looks for the key and not its value, so even a stored 0 would count as a claim written by
    // mistake.
    for (int set = 1; set <= kChallengeSets; ++set)
        EXPECT_FALSE(prefs().has_key("ach" + std::to_string(set) + "Claimed")) << set;
}

TEST_F(ChallengePanelsTest, TheSkinButtonOfAnUnfinishedSetStaysShut) {
    prefs().set_int("bestCha4", 7);
    ui().ShowChaLevelPanel(4);
    step();
    auto* reward = ui().chaLevelPanel4->get_component_in_children<OnChaClaimButton>();
    ASSERT_NE(reward, nullptr);
    // Makes sure the button is shut on account of set 4, whose best result of 7 was stored above,
    // and not because no set was open.
    EXPECT_EQ(OnChaClaimButton::OpenSet(), 4);
    EXPECT_FALSE(reward->claimButton->interactable);
}

TEST_F(ChallengePanelsTest, ABarWithoutItsSetShowsMinusOne) {
    GameObject* bar = engine.scene().create("Bar", engine.scene().root());
    GameObject* fill = engine.scene().create("Fill", bar);
    GameObject* label = engine.scene().create("Label", bar);
    // The bar is inactive while its image and label are assigned, so both are in place when it is
    // switched on and fills them in.
    bar->set_active(false);
    auto* progress = bar->add_component<SetProgressBar>();
    progress->fillImg = fill->add_component<Image>();
    progress->fillText = label->add_component<Text>();
    bar->set_active(true);
    step();
    EXPECT_EQ(progress->fillText->text, "-1 / 10");
    // With -1 of 10 the fraction is below zero. The check accepts a negative fill as well as one
    // clamped to 0.
    EXPECT_LE(progress->fillImg->fill_amount, 0.f);
}

struct SkinCase {
    int skin;
    int decoration;  // the achievement decoration shown, 0 for none
};

class BackgroundSkinTest : public ChallengePanelsTest,
                           public ::testing::WithParamInterface<SkinCase> {};

TEST_P(BackgroundSkinTest, ShowsTheSkinAndOnlyItsOwnDecoration) {
    const SkinCase& c = GetParam();
    ui().ChangeBackgroundSkin(c.skin);
    // Skins count from 1 and sprites from 0, so skin 21 uses backgroundSprites[20].
    EXPECT_EQ(ui().background->sprite, ui().backgroundSprites[size_t(c.skin - 1)]);
    // Indexed by set number minus one. It holds five entries, so kChallengeSets must not be
    // greater than 5.
    const Ref<GameObject>* decorations[] = {&ui().achSkin1, &ui().achSkin2, &ui().achSkin3,
                                            &ui().achSkin4, &ui().achSkin5};
    for (int set = 1; set <= kChallengeSets; ++set)
        EXPECT_EQ((*decorations[set - 1])->active_self(), set == c.decoration)
            << "skin " << c.skin << ", decoration of set " << set;
}

// Skins 20, 21 and 24 belong to sets 1, 2 and 5, that is, the skin number minus 19. Skin 19 lies
// just below that range and must show no decoration; skins 1 and 5 would expose code that took the
// skin number for a set number.
INSTANTIATE_TEST_SUITE_P(Skins, BackgroundSkinTest,
                         ::testing::Values(SkinCase{21, 2}, SkinCase{5, 0}, SkinCase{20, 1},
                                           SkinCase{24, 5}, SkinCase{1, 0}, SkinCase{19, 0}));

}  // namespace
}  // namespace wz::game::test
