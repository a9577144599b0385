// A row read in order comes out mirrored in Arabic (a count beside its total, a bar under its
// caption, the calendar's days) and as laid out again in another language.
#include "localization/right_to_left_row.h"

#include <gtest/gtest.h>

#include "localization/language_manager.h"
#include "localization/lg_transfer.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

TEST(RightToLeftRow, ArabicMirrorsTheRowAndAnotherLanguageRestoresIt) {
    register_right_to_left_row_type(TypeRegistry::instance());
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* row = scene.create("Progress", scene.root());
    GameObject* count = scene.create("count", row);
    count->rect().set_anchored_position({-120, 4});
    Text* count_text = count->add_component<Text>();
    count_text->alignment = TextAlign::MiddleRight;
    GameObject* total = scene.create("total", row);
    total->rect().set_anchored_position({20, 0});
    Text* total_text = total->add_component<Text>();
    total_text->alignment = TextAlign::MiddleLeft;
    total->add_component<LgTransfer>();
    GameObject* bar = scene.create("bar", row);
    Image* fill = scene.create("fill", bar)->add_component<Image>();
    fill->fill_method = FillMethod::Horizontal;
    fill->fill_origin = kFillOriginLeft;
    row->add_component<RightToLeftRow>();
    auto frame = [&] { engine.step(1 / 60.f); };

    const TextLanguage before = LanguageManager::language;
    LanguageManager::language = TextLanguage::Arabic;
    frame();
    EXPECT_EQ(count->rect().anchored_position(), Vec2(120, 4));
    EXPECT_EQ(total->rect().anchored_position(), Vec2(-20, 0));
    EXPECT_EQ(count_text->alignment, TextAlign::MiddleLeft);
    EXPECT_EQ(total_text->alignment, TextAlign::MiddleLeft) << "the Arabic mirror turns it";
    EXPECT_EQ(fill->fill_origin, kFillOriginRight);
    frame();
    EXPECT_EQ(count->rect().anchored_position(), Vec2(120, 4)) << "mirrored once";
    // A child that puts itself back at its laid-out place when shown is mirrored again.
    count->rect().set_anchored_position({-120, 4});
    frame();
    EXPECT_EQ(count->rect().anchored_position(), Vec2(120, 4));

    LanguageManager::language = TextLanguage::English;
    frame();
    EXPECT_EQ(count->rect().anchored_position(), Vec2(-120, 4));
    EXPECT_EQ(count_text->alignment, TextAlign::MiddleRight);
    EXPECT_EQ(fill->fill_origin, kFillOriginLeft);
    LanguageManager::language = before;
}

}  // namespace
}  // namespace wz::game
