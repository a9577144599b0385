// The layouts of levels 1-10 load cleanly against the registry and keep the game's layout rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/register_game_types.h"
#include "localization/string_table.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_catalog.h"
#include "platform/scene/scene.h"
#include "platform/services/resources.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 10;
constexpr float kScreenWidth = 750;
// Where a level may put what the player sees and touches: clear of the screen's edges, above
// the bottom band (banner and drag limit), below the top bar.
constexpr float kEdgeMargin = 20;
constexpr float kBottomBand = 250;
constexpr float kTopBar = 200;
constexpr float kScreenHeight = 1334;

std::string source_path(const std::string& relative) {
    return std::string(WIZZLE_SOURCE_DIR) + "/" + relative;
}

std::string layout_path(int n) {
    return source_path("content/levels/Level-" + std::to_string(n) + ".json");
}

std::string type_name(int n) {
    return n < 10 ? "Level0" + std::to_string(n) : "Level" + std::to_string(n);
}

void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

class LevelLayouts : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        register_game_types();
        sprites_ = std::make_unique<SpriteCatalog>(root_path_resolver(WIZZLE_SOURCE_DIR));
        loader_.set_sprite_checker(
            [this](std::string_view name) { return sprites_->find(std::string(name)) != nullptr; });
    }

    LayoutResult load(GameObject* parent) { return loader_.load_file(layout_path(GetParam()), parent); }

    Component* script_of(GameObject& root) {
        const TypeInfo* info = TypeRegistry::instance().find(type_name(GetParam()));
        return info ? root.get_component(*info) : nullptr;
    }

    Engine engine_;
    std::unique_ptr<SpriteCatalog> sprites_;
    LayoutLoader loader_;
};

TEST_P(LevelLayouts, LoadsWithoutErrorsOrWarnings) {
    const int n = GetParam();
    LayoutResult r = load(engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    for (const LayoutIssue& w : r.warnings) ADD_FAILURE() << w.to_string();
    EXPECT_EQ(r.root->name(), "Level-" + std::to_string(n));
    EXPECT_NE(script_of(*r.root), nullptr) << "the root carries no " << type_name(n);
}

// An object bound to one of the script's own fields carries that field's name, so play
// scripts and later code find it by the name the script uses.
TEST_P(LevelLayouts, FieldObjectsAreNamedAfterTheirFields) {
    LayoutResult r = load(engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    Component* script = script_of(*r.root);
    ASSERT_NE(script, nullptr);
    const TypeInfo& type = script->type();
    for (const FieldInfo& f : type.fields) {
        if (f.kind != ValueKind::Object && f.kind != ValueKind::Component) continue;
        const Value value = f.get(*script);  // keep it: `as` points into the value
        const ObjectId* id = value.as<ObjectId>();
        ASSERT_NE(id, nullptr) << f.name;
        GameObject* g = f.kind == ValueKind::Component
                            ? [&]() -> GameObject* {
                                  Component* c = Ref<Component>(*id).get();
                                  return c ? c->game_object() : nullptr;
                              }()
                            : Ref<GameObject>(*id).get();
        ASSERT_NE(g, nullptr) << "field " << f.name << " is not bound";
        EXPECT_EQ(g->name(), f.name);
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
    for (int id = 4 * n - 3; id <= 4 * n; ++id) EXPECT_FALSE(table.text(id).empty()) << "text " << id;
}

// Laid over the screen, everything drawn sits where a player can see and reach it: the
// question under the top bar, the scene between it and the bottom band.
TEST_P(LevelLayouts, StaysInsideTheScreenAndOutOfTheBottomBand) {
    GameObject* screen = engine_.scene().create("Screen", engine_.scene().root());
    screen->rect().set_anchors({0, 0}, {1, 1});
    screen->rect().set_size_delta({0, 0});
    LayoutResult r = load(screen);
    ASSERT_TRUE(r.ok()) << r.error_text();
    for_each_object(*r.root, [&](GameObject& g) {
        if (!g.get_component<Graphic>() || g.name() == "Back") return;
        const Rect b = g.rect().world_bounds();
        if (b.w == 0 && b.h == 0) return;
        EXPECT_GE(b.x, kEdgeMargin) << g.name();
        EXPECT_LE(b.x + b.w, kScreenWidth - kEdgeMargin) << g.name();
        EXPECT_GT(b.y, kBottomBand) << g.name();
        EXPECT_LE(b.y + b.h, kScreenHeight - kTopBar) << g.name();
    });
}

INSTANTIATE_TEST_SUITE_P(Levels1To10, LevelLayouts, ::testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace wz::game
