// Every level layout loads cleanly against the registry and keeps the game's layout rules: its
// script's objects named after their fields, its question as the string table says, and
// everything drawn where a player can see and reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/register_game_types.h"
#include "localization/string_table.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_catalog.h"
#include "platform/scene/scene.h"
#include "platform/services/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

constexpr int kLastLayout = 250;
constexpr float kScreenWidth = 750;
constexpr float kScreenHeight = 1334;
// Where a level may put what the player sees and touches: clear of the screen's edges, above
// the bottom band (banner and drag limit), below the top bar.
constexpr float kEdgeMargin = 20;
constexpr float kBottomBand = 250;
constexpr float kTopBar = 200;

// Objects whose names the game fixes instead of the field's name, by level: elsewhere a field
// of the same name is named after the field as usual.
const std::map<int, std::map<std::string, std::string>> kFixedNames = {
    {23, {{"red", "Red"}, {"yellow", "Yellow"}}},
    {56, {{"numberText_1", "Number_Text_1"}, {"numberText_2", "Number_Text_2"}}}};
// Object fields the script fills while it runs, which the layout leaves empty: a dragged item,
// the shell's level label (levels 33 and 37), the button inside level 40's answer.
const std::set<std::string> kRuntimeFields = {"dragedItem", "correctArea", "circleButton"};
// Buttons meant to lie over the shell's own: level 20's look-alike hint button.
const std::set<std::string> kOverTheShell = {"hintButton"};

std::string source_path(const std::string& relative) {
    return std::string(WIZZLE_SOURCE_DIR) + "/" + relative;
}

std::string layout_path(int n) {
    return source_path("content/levels/Level-" + std::to_string(n) + ".json");
}

std::vector<int> existing_layouts() {
    std::vector<int> found;
    for (int n = 1; n <= kLastLayout; ++n)
        if (std::filesystem::exists(layout_path(n))) found.push_back(n);
    return found;
}

std::string type_name(int n) {
    return n < 10 ? "Level0" + std::to_string(n) : "Level" + std::to_string(n);
}

void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

GameObject* bound_object(const FieldInfo& f, const ObjectId& id) {
    if (f.kind == ValueKind::Object) return Ref<GameObject>(id).get();
    Component* c = Ref<Component>(id).get();
    return c ? c->game_object() : nullptr;
}

class LevelLayouts : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        register_game_types();
        sprites_ = std::make_unique<SpriteCatalog>(root_path_resolver(WIZZLE_SOURCE_DIR));
        loader_.set_sprite_checker(
            [this](std::string_view name) { return sprites_->find(std::string(name)) != nullptr; });
    }

    LayoutResult load(GameObject* parent) {
        return loader_.load_file(layout_path(GetParam()), parent);
    }

    Component* script_of(GameObject& root) {
        const TypeInfo* info = TypeRegistry::instance().find(type_name(GetParam()));
        return info ? root.get_component(*info) : nullptr;
    }

    // A parent covering the screen, as the play area does.
    GameObject* screen() {
        GameObject* s = engine_.scene().create("Screen", engine_.scene().root());
        s->rect().set_anchors({0, 0}, {1, 1});
        s->rect().set_size_delta({0, 0});
        return s;
    }

    Engine engine_;
    std::unique_ptr<SpriteCatalog> sprites_;
    LayoutLoader loader_;
};

// An object bound to one of the script's own fields carries that field's name, so play
// scripts and later code find it by the name the script uses.
TEST_P(LevelLayouts, LoadCleanlyWithFieldObjectsNamedAfterTheirFields) {
    const int n = GetParam();
    LayoutResult r = load(engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    for (const LayoutIssue& w : r.warnings) ADD_FAILURE() << w.to_string();
    EXPECT_EQ(r.root->name(), "Level-" + std::to_string(n));
    Component* script = script_of(*r.root);
    ASSERT_NE(script, nullptr) << "the root carries no " << type_name(n);
    for (const FieldInfo& f : script->type().fields) {
        if (f.kind != ValueKind::Object && f.kind != ValueKind::Component) continue;
        if (kRuntimeFields.count(f.name)) continue;
        const Value value = f.get(*script);  // keep it: `as` points into the value
        const ObjectId* id = value.as<ObjectId>();
        ASSERT_NE(id, nullptr) << f.name;
        GameObject* g = bound_object(f, *id);
        ASSERT_NE(g, nullptr) << "field " << f.name << " is not bound";
        const auto level = kFixedNames.find(n);
        const auto fixed = level != kFixedNames.end()
                               ? level->second.find(f.name)
                               : std::map<std::string, std::string>::const_iterator{};
        const bool is_fixed = level != kFixedNames.end() && fixed != level->second.end();
        EXPECT_EQ(g->name(), is_fixed ? fixed->second : f.name);
    }
}

// The question label shows the same words the string table has for the level's question.
TEST_P(LevelLayouts, QuestionLabelMatchesTheStringTable) {
    const int n = GetParam();
    LayoutResult r = load(engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    GameObject* label = r.root->find("questionText");
    ASSERT_NE(label, nullptr);
    Text* text = label->get_component<Text>();
    ASSERT_NE(text, nullptr);

    Resources content(source_path("content"));
    std::optional<std::string> xml = content.read_text("Xml/Wizzle.xml");
    ASSERT_TRUE(xml);
    StringTable table;
    ASSERT_TRUE(table.load(*xml, "etext", "Wizzle.xml"));
    EXPECT_EQ(text->text, table.text(4 * n - 3));
}

// Laid over the screen, everything drawn sits where a player can see and reach it: the
// question under the top bar, the scene between it and the bottom band.
TEST_P(LevelLayouts, StayInsideTheScreenAndOutOfTheBottomBand) {
    LayoutResult r = load(screen());
    ASSERT_TRUE(r.ok()) << r.error_text();
    for_each_object(*r.root, [&](GameObject& g) {
        if (!g.get_component<Graphic>() || g.name() == "Back") return;
        if (const Button* b = g.get_component_in_parent<Button>();
            b && kOverTheShell.count(b->game_object()->name()))
            return;
        const Rect b = g.rect().world_bounds();
        if (b.w == 0 && b.h == 0) return;
        EXPECT_GE(b.x, kEdgeMargin) << g.path();
        EXPECT_LE(b.x + b.w, kScreenWidth - kEdgeMargin) << g.path();
        EXPECT_GT(b.y, kBottomBand) << g.path();
        EXPECT_LE(b.y + b.h, kScreenHeight - kTopBar) << g.path();
    });
}

// The scene is drawn on its panel ("Back"): nothing of it hangs over the panel's edge into the
// question or the screen's margin. The question and the look-alike of a shell button are not
// the scene's.
TEST_P(LevelLayouts, TheSceneStaysOnItsPanel) {
    LayoutResult r = load(screen());
    ASSERT_TRUE(r.ok()) << r.error_text();
    GameObject* back = r.root->find("Back");
    ASSERT_NE(back, nullptr) << "no scene panel";
    const Rect panel = back->rect().world_bounds();
    for_each_object(*r.root, [&](GameObject& g) {
        if (!g.get_component<Graphic>() || &g == back) return;
        for (const GameObject* up = &g; up; up = up->parent())
            if (up->name() == "questionText" || kOverTheShell.count(up->name())) return;
        const Rect b = g.rect().world_bounds();
        if (b.w == 0 && b.h == 0) return;
        constexpr float kSlack = 0.5f;  // rounding of rotated bounds
        EXPECT_GE(b.x, panel.x - kSlack) << g.path();
        EXPECT_LE(b.x + b.w, panel.x + panel.w + kSlack) << g.path();
        EXPECT_GE(b.y, panel.y - kSlack) << g.path();
        EXPECT_LE(b.y + b.h, panel.y + panel.h + kSlack) << g.path();
    });
}

// One tick marks every right answer, the one the pass panel shows too.
TEST_P(LevelLayouts, MarksTheRightAnswerWithTheGamesOneTick) {
    LayoutResult r = load(engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    GameObject* correct = r.root->find_descendant("correct");
    if (!correct) return;  // a level whose answer shows itself
    const Image* tick = correct->get_component<Image>();
    ASSERT_NE(tick, nullptr) << correct->path();
    EXPECT_EQ(tick->sprite_name(), "ui/tick_badge") << correct->path();
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LevelLayouts, ::testing::ValuesIn(existing_layouts()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace wz::game
