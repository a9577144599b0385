// GameManager: the start-up state, the saved mode, the key balance and its label.
#include "core/game_manager.h"

#include "../flow/game_test_support.h"
#include "core/tag_ids.h"
#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

// Checks the label's size rule as a plain function first, then the booted game through
// GameManager's static state, the UI labels and the stored preferences. The saved-mode fixtures
// write their preference before the boot, because the mode is picked up at start-up; the
// fresh-install tests change the balance or the language afterwards.
TEST(KeyTextSize, GrowingBalancesGetSmallerType) {
    // An empty result means the label keeps the size it has. The pairs sit on the thresholds: 99
    // gives no size, 100 and 999 give 50, and 1000 gives 40. A negative balance gives no size
    // either.
    const std::vector<std::pair<int, std::optional<float>>> cases = {
        {0, std::nullopt}, {1, std::nullopt}, {99, std::nullopt}, {100, 50.f},
        {999, 50.f},       {1000, 40.f},      {25000, 40.f},      {-3, std::nullopt},
    };
    for (auto [keys, size] : cases) EXPECT_EQ(key_text_size(keys), size) << keys;
}

class FreshInstall : public GameTest {};

TEST_F(FreshInstall, StartsInTheMenuWithOneKeyAndClassicLevelOne) {
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
    EXPECT_EQ(GameManager::gameMode, GameMode::Classic);
    EXPECT_EQ(GameManager::KeyNum, 1);
    EXPECT_EQ(LevelManager::curLevelNum, 1);
    EXPECT_EQ(ui().keyText->text, "1");
    EXPECT_TRUE(ui().sound);
    EXPECT_TRUE(ui().vibrate);
    EXPECT_TRUE(ui().gameMenuPnl->active_self());
    EXPECT_FALSE(ui().gamePlayPnl->active_self());
    EXPECT_FALSE(ui().keyButton->game_object()->active_self());
}

TEST_F(FreshInstall, KeysAreSavedAndSizedAtEveryChange) {
    GameManager& gm = *GameManager::instance.get();
    Text& label = *ui().keyText.get();
    const float laid_out = label.font_size;
    // The argument is a change, not a new balance: the single starting key plus 99 makes 100, the
    // first balance that sets a size.
    gm.UpdateKeys(99);
    EXPECT_EQ(label.text, "100");
    EXPECT_EQ(label.font_size, 50);
    EXPECT_EQ(prefs().get_int(TagIDs::keyNum), 100);
    // Emptied so that the log line checked below can only come from the spending that follows.
    Log::clear_recent();
    gm.UpdateKeys(-1);
    EXPECT_EQ(label.text, "99");
    EXPECT_EQ(label.font_size, 50) << "below 100 the size set earlier stays";
    EXPECT_TRUE(Log::contains("ConsumeKeyLog keyNumber=-1 remainKeyNumber=99"));
    // From 99 this reaches 999, still in the 50 range; the one key after it crosses to 1000 and
    // the smaller type.
    gm.UpdateKeys(900);
    gm.UpdateKeys(1);
    EXPECT_EQ(label.text, "1000");
    EXPECT_EQ(label.font_size, 40);
    // Shows that 40 was set by the balance and is not the size the layout began with.
    EXPECT_NE(laid_out, 40);
}

TEST_F(FreshInstall, SomeLanguagesShowTheBalanceInTheFallbackFont) {
    // The language changes after the boot, so the label has to be refreshed by hand to pick its
    // font again.
    LanguageManager::language = TextLanguage::Russian;
    GameManager::instance->SetKeyTextSize();
    EXPECT_EQ(ui().keyText->font, ui().arialFont);
}

class SavedMode : public GameTest {
protected:
    std::string saved;
    void before_boot() override {
        // Cleared before the boot so that a log line found later belongs to this start.
        Log::clear_recent();
        engine.services().prefs->set_string(TagIDs::GameMode, saved);
    }
};

class SavedCha3 : public SavedMode {
    void before_boot() override {
        // The value must be set before the base call, which is what writes it to the preferences.
        saved = "Cha3";
        SavedMode::before_boot();
    }
};
class SavedNonsense : public SavedMode {
    void before_boot() override {
        saved = "Cha9";
        SavedMode::before_boot();
    }
};

TEST_F(SavedCha3, IsTheModeAtStart) {
    EXPECT_EQ(GameManager::gameMode, GameMode::Cha3);
}

TEST_F(SavedNonsense, IsIgnoredWithALogLine) {
    // An unknown name leaves the game in Classic, the same mode a fresh install starts in, and the
    // rejected text appears in the log.
    EXPECT_EQ(GameManager::gameMode, GameMode::Classic);
    EXPECT_TRUE(Log::contains("saved GameMode \"Cha9\" names no mode"));
}

}  // namespace
}  // namespace wz::game::test
