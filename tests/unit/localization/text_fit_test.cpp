// Every label in every language, laid out by the real text engine: the main scene's fixed
// labels, the level label, and each playable level's question, hints and pass message fit
// their rectangles at the sizes their language gives them.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "core/object_names.h"
#include "flow/level_catalog.h"
#include "localization/font_size.h"
#include "localization/language_manager.h"
#include "localization/lg_transfer.h"
#include "platform/backend/sdl/text_shaper.h"
#include "platform/play/play_setup.h"

namespace wz::game::test {
namespace {

constexpr int kLastLayout = 250;
// The widest level number the label shows.
constexpr int kWidestLevelNumber = 180;
// The smallest size the game's type may be drawn at on the 750 x 1334 screen.
constexpr float kSmallestReadableSize = 26;

void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

class TextFit : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() {
        fonts_ = new FontCatalog();
        shaper_ = new TextShaper(*fonts_);
    }
    static void TearDownTestSuite() {
        delete shaper_;
        delete fonts_;
    }

    void before_boot() override { engine.services().device = device_for_language(GetParam()); }

    void expect_fits(const Text& label, const std::string& where) {
        const TextLayout layout = shaper_->layout(label.draw_command());
        EXPECT_FALSE(layout.overflows)
            << GetParam() << ": " << where << " \"" << label.text << "\" at "
            << layout.font_size << " needs " << layout.size.x << " x " << layout.size.y
            << " in " << label.rect_transform().size().x << " x "
            << label.rect_transform().size().y;
        EXPECT_GE(layout.font_size, kSmallestReadableSize)
            << GetParam() << ": " << where << " \"" << label.text << "\" is drawn at "
            << layout.font_size << " to fit " << label.rect_transform().size().x << " x "
            << label.rect_transform().size().y;
    }

    static inline FontCatalog* fonts_ = nullptr;
    static inline TextShaper* shaper_ = nullptr;
};

// The panels wait hidden, so their labels are localized here as their start would do it.
TEST_P(TextFit, TheMainScenesLabelsFit) {
    for_each_object(*engine.scene().root(), [&](GameObject& g) {
        Text* label = g.get_component<Text>();
        LgTransfer* lg = g.get_component<LgTransfer>();
        if (!label || !lg || !lg->isUI) return;
        lg->languageText = label;
        lg->TransferUI();
        expect_fits(*label, g.path());
    });
}

TEST_P(TextFit, TheLevelLabelFits) {
    for (int n : {1, kWidestLevelNumber}) {
        ui().ResetLevelData(n);
        expect_fits(*ui().levelText, "the level label");
    }
}

TEST_P(TextFit, EveryLevelsTextsFit) {
    Text& passed = *ui().passedText;
    Text* hints[] = {ui().hintText1.get(), ui().hintText2.get()};
    for (Text* label : {&passed, hints[0], hints[1]}) {
        FontSize* sized = label->game_object()->get_component<FontSize>();
        ASSERT_NE(sized, nullptr) << label->game_object()->path();
        sized->languageText = label;
        sized->TransferSize();
    }
    for (const Ref<GameObject>& layout : LevelCatalog::Layouts(1, kLastLayout)) {
        GameObject* question = layout->find("questionText");
        ASSERT_NE(question, nullptr);
        LgTransfer* lg = question->get_component<LgTransfer>();
        ASSERT_NE(lg, nullptr) << layout->name();
        lg->languageText = question->get_component<Text>();
        lg->TransferTitle();
        expect_fits(*lg->languageText, layout->name() + " question");
        const int n = *level_number_from_name(layout->name());
        passed.text = LanguageManager::Text(4 * n);
        expect_fits(passed, layout->name() + " pass message");
        for (int h = 0; h < 2; ++h) {
            hints[h]->text = LanguageManager::Text(4 * n - 2 + h);
            expect_fits(*hints[h], layout->name() + " hint " + std::to_string(h + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit,
                         testing::Values("en", "ar", "zh", "zh-Hant", "nl", "fr", "de", "id", "ja",
                                         "ko", "pl", "pt", "ro", "ru", "es", "th", "tr", "uk",
                                         "vi", "hi"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace wz::game::test
