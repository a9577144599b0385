// Levels 11-20 in the real shell: their layouts, and the rules whose edges a play cannot pin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../flow/game_test_support.h"
#include "flow/level_catalog.h"
#include "localization/string_table.h"
#include "platform/input/input.h"
#include "platform/layout/layout_loader.h"
#include "platform/render/sprite_catalog.h"
#include "platform/services/resources.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

constexpr int kFirstLevel = 11;
constexpr int kLastLevel = 20;
// Where a level may put what the player sees and touches on the 750 x 1334 screen: clear of
// the edges, under the top bar and above the bottom band.
constexpr float kScreenWidth = 750;
constexpr float kScreenHeight = 1334;
constexpr float kEdgeMargin = 20;
constexpr float kTopBar = 200;
constexpr float kBottomBand = 250;
constexpr const char* kColumns[] = {
    "artext", "ctext",  "cntrtext", "dutext", "etext",  "estext", "ftext",
    "gtext",  "hitext", "idtext",   "jtext",  "kotext", "potext", "ptext",
    "rotext", "rtext",  "thtext",   "trtext", "uktext", "vntext",
};

std::string source_path(const std::string& relative) {
    return std::string(WIZZLE_SOURCE_DIR) + "/" + relative;
}

void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

// The game booted, one of this batch's layouts as the whole classic list, played as the level
// select would; the script is reached through its registered fields and handlers.
class BatchLevel : public GameTest {
protected:
    Component* play(int n) {
        use_classic_levels(LevelCatalog::Range(n, n));
        if (classic().levels.empty()) {
            ADD_FAILURE() << "Level-" << n << " did not load";
            return nullptr;
        }
        std::string error;
        EXPECT_TRUE(choose_level(engine, "classic", 1, error)) << error;
        step(2);
        script_ = level_script_on_screen();
        EXPECT_NE(script_, nullptr);
        engine.services().haptics.take_since_last_check();
        return script_;
    }

    GameObject* object(const std::string& path) {
        GameObject* g = level_on_screen() ? level_on_screen()->find(path) : nullptr;
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    bool shown(const std::string& path) {
        GameObject* g = object(path);
        return g && g->active_in_hierarchy();
    }

    Value get(const std::string& field) {
        const FieldInfo* f = script_->type().field(field);
        EXPECT_NE(f, nullptr) << field;
        return f ? f->get(*script_) : Value{};
    }
    bool flag(const std::string& field) {
        const Value v = get(field);
        const bool* b = v.as<bool>();
        return b && *b;
    }
    int number(const std::string& field) {
        const Value v = get(field);
        const int* i = v.as<int>();
        EXPECT_NE(i, nullptr) << field;
        return i ? *i : 0;
    }
    void call(const std::string& handler, Value arg = {}) {
        const HandlerInfo* h = script_->type().handler(handler);
        ASSERT_NE(h, nullptr) << handler;
        h->call(*script_, arg);
    }
    bool passed() { return script_ && static_cast<LevelScript*>(script_)->pass_reported(); }
    bool success_felt() { return engine.services().haptics.saw(HapticKind::Success); }

    void finger(InputEvent e) { engine.input().queue(std::move(e)); }
    Vec2 centre(const std::string& path) {
        GameObject* g = object(path);
        return g ? g->rect().world_position() : Vec2{};
    }

    Component* script_ = nullptr;
};

// The layouts ------------------------------------------------------------------------------

class BatchLayouts : public BatchLevel, public ::testing::WithParamInterface<int> {};

TEST_P(BatchLayouts, LoadCleanlyWithFieldObjectsNamedAfterTheirFields) {
    const int n = GetParam();
    SpriteCatalog sprites(root_path_resolver(WIZZLE_SOURCE_DIR));
    LayoutLoader loader(
        [&](std::string_view name) { return sprites.find(std::string(name)) != nullptr; });
    LayoutResult r =
        loader.load_file(source_path("content/levels/Level-" + std::to_string(n) + ".json"),
                         engine.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    for (const LayoutIssue& w : r.warnings) ADD_FAILURE() << w.to_string();
    const TypeInfo* type = TypeRegistry::instance().find("Level" + std::to_string(n));
    ASSERT_NE(type, nullptr);
    Component* script = r.root->get_component(*type);
    ASSERT_NE(script, nullptr);
    for (const FieldInfo& f : type->fields) {
        if (f.kind != ValueKind::Object && f.kind != ValueKind::Component) continue;
        const Value value = f.get(*script);  // keep it: `as` points into the value
        const ObjectId* id = value.as<ObjectId>();
        ASSERT_NE(id, nullptr) << f.name;
        GameObject* g = nullptr;
        if (f.kind == ValueKind::Component) {
            Component* c = Ref<Component>(*id).get();
            g = c ? c->game_object() : nullptr;
        } else {
            g = Ref<GameObject>(*id).get();
        }
        ASSERT_NE(g, nullptr) << "field " << f.name << " is not bound";
        EXPECT_EQ(g->name(), f.name);
    }
}

TEST_P(BatchLayouts, QuestionLabelReadsAsTheStringTableSaysInEnglish) {
    const int n = GetParam();
    Resources content(source_path("content"));
    std::optional<std::string> xml = content.read_text("Xml/Wizzle.xml");
    ASSERT_TRUE(xml);
    StringTable table;
    ASSERT_TRUE(table.load(*xml, "etext", "Wizzle.xml"));
    ASSERT_NE(play(n), nullptr);
    GameObject* label = object("questionText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_component<Text>()->text, table.text(4 * n - 3));
}

// The question, both hints and the pass message, in every language the game speaks.
TEST_P(BatchLayouts, TextsExistInEveryColumn) {
    const int n = GetParam();
    Resources content(source_path("content"));
    std::optional<std::string> xml = content.read_text("Xml/Wizzle.xml");
    ASSERT_TRUE(xml);
    for (const char* column : kColumns) {
        StringTable table;
        ASSERT_TRUE(table.load(*xml, column, "Wizzle.xml")) << column;
        for (int id = 4 * n - 3; id <= 4 * n; ++id)
            EXPECT_FALSE(table.text(id).empty()) << column << " " << id;
    }
}

// On the real play screen, everything drawn sits where a player can see and reach it. Level
// 20's own hint button is meant to hide under the shell's.
TEST_P(BatchLayouts, StayOnTheScreenBetweenTheTopBarAndTheBottomBand) {
    ASSERT_NE(play(GetParam()), nullptr);
    for_each_object(*level_on_screen(), [&](GameObject& g) {
        if (!g.get_component<Graphic>() || g.name() == "Back") return;
        if (g.get_component_in_parent<Button>() &&
            g.get_component_in_parent<Button>()->game_object()->name() == "hintButton")
            return;
        const Rect b = g.rect().world_bounds();
        EXPECT_GE(b.x, kEdgeMargin) << g.name();
        EXPECT_LE(b.x + b.w, kScreenWidth - kEdgeMargin) << g.name();
        EXPECT_GT(b.y, kBottomBand) << g.name();
        EXPECT_LE(b.y + b.h, kScreenHeight - kTopBar) << g.name();
    });
}

INSTANTIATE_TEST_SUITE_P(Levels11To20, BatchLayouts, ::testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The rules --------------------------------------------------------------------------------

using Levels11To20 = BatchLevel;

TEST_F(Levels11To20, Level14CountsOnlyRubbingThatIsNotADrag) {
    ASSERT_NE(play(14), nullptr);
    call("OnDrag");
    for (int i = 0; i < 250; ++i) call("OnSwiping");
    EXPECT_FALSE(shown("clean")) << "moving the plant about is not rubbing";
    call("OnDragEnd");
    for (int i = 0; i < 199; ++i) call("OnSwiping");
    EXPECT_FALSE(shown("clean"));
    call("OnSwiping");
    EXPECT_TRUE(shown("clean")) << "the 200th counted movement";
    EXPECT_FALSE(success_felt()) << "the success comes 0.8 s after the glass clears";
    wait(0.8f);
    EXPECT_TRUE(success_felt());
    EXPECT_FALSE(passed());
    wait(0.85f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels11To20, Level15CountsHeldFramesAndKeepsThemWhenLetGo) {
    ASSERT_NE(play(15), nullptr);
    const Vec2 at = centre("temperature");
    const int needed = number("tapNum");
    finger(InputEvent::finger_down(0, at));
    step(needed / 2);
    finger(InputEvent::finger_up(0, at));
    step(30);
    const int left = number("tapNum");
    EXPECT_GT(left, 0);
    EXPECT_LT(left, needed) << "the held frames were counted";
    EXPECT_EQ(number("tapNum"), left) << "nothing counts while nobody holds it";
    finger(InputEvent::finger_down(0, at));
    step(left + 1);
    EXPECT_TRUE(flag("isPassed"));
    Image* picture = object("temperature")->get_component<Image>();
    EXPECT_EQ(picture->sprite_name(), "levels/thermometer_burst");
    finger(InputEvent::finger_up(0, at));
    wait(1.5f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels11To20, Level16WakesTheOwlOnlyForASunDroppedPastTheEdge) {
    struct Case {
        Vec2 drop;
        bool wakes;
    };
    const std::vector<Case> cases = {
        {{400, 0}, false},  {{401, 0}, true},  {{-400, 0}, false},
        {{-401, 0}, true},  {{0, 700}, false}, {{0, 701}, true},
        {{0, -700}, false}, {{0, -701}, true}, {{399, 699}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(16), nullptr);
        object("sun")->rect().set_anchored_position(c.drop);
        call("OnDragEnd");
        EXPECT_EQ(shown("owl/awake"), c.wakes) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(shown("moon"), c.wakes) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(shown("sun"), !c.wakes) << c.drop.x << "," << c.drop.y;
    }
}

TEST_F(Levels11To20, Level18ShrinksTheElephantAndLetsItInOnlyWhenSmall) {
    ASSERT_NE(play(18), nullptr);
    GameObject* elephant = object("elephant");
    elephant->rect().set_world_position(centre("icebox"));
    call("OnDragEnd");
    step();
    EXPECT_TRUE(elephant->active_self()) << "a big elephant does not fit";
    EXPECT_FALSE(flag("isPassed"));
    call("OnPinchEnd");
    EXPECT_FLOAT_EQ(elephant->rect().local_scale().x, 0.3f);
    EXPECT_FALSE(elephant->active_self()) << "shrunk by the fridge, it goes straight in";
    step();
    EXPECT_TRUE(flag("isPassed"));
    wait(1.6f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels11To20, Level19PassesOnlyUpsideDownAndNotLyingFlat) {
    struct Case {
        Vec3 g;
        bool passes;
    };
    const std::vector<Case> cases = {
        {{0, 1, 0}, true},         {{0, 0.6f, 0}, false},     {{0, 0.61f, 0}, true},
        {{0, 0.7f, -0.8f}, false}, {{0, 0.7f, -0.79f}, true}, {{0, 0.7f, 0.3f}, false},
        {{0, 0.7f, 0.29f}, true},  {{0, 0, -1}, false},       {{0, 0, 1}, false},
        {{0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(19), nullptr);
        finger(InputEvent::tilt(c.g));
        step(2);
        EXPECT_EQ(flag("isPassed"), c.passes) << c.g.x << "," << c.g.y << "," << c.g.z;
        finger(InputEvent::tilt(kUprightAcceleration));
        step();
    }
}

TEST_F(Levels11To20, Level19TurnedOverFeelsSuccessASecondLater) {
    ASSERT_NE(play(19), nullptr);
    finger(InputEvent::tilt({0, 1, 0}));
    step(2);
    EXPECT_FALSE(success_felt());
    wait(1.f);
    EXPECT_TRUE(success_felt());
}

class Level20Shell : public BatchLevel {
protected:
    Image& shell_hint() { return *ui().hintButton->game_object()->get_component<Image>(); }
};

TEST_F(Level20Shell, HintButtonIgnoresTouchesOnlyWhileTheLevelShows) {
    ASSERT_TRUE(shell_hint().raycast_target);
    ASSERT_NE(play(20), nullptr);
    EXPECT_FALSE(shell_hint().raycast_target);
    EXPECT_EQ(object("hintButton")->rect().world_position(),
              ui().hintButton->game_object()->rect().world_position());

    // The play screen hidden (a store over it) and shown again.
    ui().gamePlayPnl->set_active(false);
    EXPECT_TRUE(shell_hint().raycast_target);
    ui().gamePlayPnl->set_active(true);
    EXPECT_FALSE(shell_hint().raycast_target);

    // Replaced by another level, even by another copy of itself made in the same frame.
    classic().InstantiateNewLevel(1);
    classic().InstantiateNewLevel(1);
    step(2);
    EXPECT_FALSE(shell_hint().raycast_target);
    use_classic_levels(LevelCatalog::Range(19, 19));
    classic().InstantiateNewLevel(1);
    step(2);
    EXPECT_TRUE(shell_hint().raycast_target);
}

TEST_F(Level20Shell, ATapOnTheShellsHintButtonReachesTheLevel) {
    ASSERT_NE(play(20), nullptr);
    const Vec2 at = ui().hintButton->game_object()->rect().world_position();
    finger(InputEvent::finger_down(0, at));
    step();
    finger(InputEvent::finger_up(0, at));
    step();
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_FALSE(ui().hintPanel->active_self());
    wait(1.3f);
    EXPECT_TRUE(passed());
}

}  // namespace
}  // namespace wz::game::test
