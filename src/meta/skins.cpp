// UIManager's skin panel and background: opening and closing it from the menu or from play.
#include <array>

#include "core/game_manager.h"
#include "meta/meta_feedback.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Skins 20 ... 24 come with the decoration of their challenge set.
constexpr int kFirstDecoratedSkin = 20;

}  // namespace

void UIManager::ShowSkinPanel() {
    ClickFeedback();
    HideSettings();
    hide(keyButton);
    display(skinPanel);
    if (GameManager::gameState == GameState::Menu) {
        GameManager::gameState = GameState::Menu_Skin;
        hide(gameMenuPnl);
        display(backButton);
        InterstitialCount();
    } else if (GameManager::gameState == GameState::Play) {
        GameManager::gameState = GameState::Play_Skin;
        hide(gamePlayPnl);
    }
}

void UIManager::HideSkinPanel() {
    ClickFeedback();
    hide(skinPanel);
    if (GameManager::gameState == GameState::Menu_Skin) {
        GameManager::gameState = GameState::Menu;
        display(gameMenuPnl);
        hide(keyButton);
        hide(backButton);
    } else if (GameManager::gameState == GameState::Play_Skin) {
        GameManager::gameState = GameState::Play;
        display(gamePlayPnl);
        display(keyButton);
    }
}

void UIManager::ChangeBackgroundSkin(int skinIndex) {
    // Saved numbers come only from the carousel and the claims; one outside the pictures (an
    // old save from a build with more skins) leaves the background as it is.
    if (Image* image = background.get();
        image && skinIndex >= 1 && skinIndex <= int(backgroundSprites.size()))
        image->sprite = backgroundSprites[size_t(skinIndex - 1)];
    const std::array<Ref<GameObject>*, kChallengeSets> decorations = {&achSkin1, &achSkin2,
                                                                     &achSkin3, &achSkin4, &achSkin5};
    for (int set = 1; set <= kChallengeSets; ++set)
        set_shown(*decorations[size_t(set - 1)], skinIndex == kFirstDecoratedSkin + set - 1);
}

}  // namespace wz::game
