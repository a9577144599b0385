// Levels 21-30: their layouts keep the game's layout rules, and Level 21 reads the phone's clock
// the way a twelve-hour dial does.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/level_script.h"
#include "core/register_game_types.h"
#include "localization/string_table.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_catalog.h"
#include "platform/scene/scene.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// Loads the layouts of levels 21 to 30 from their JSON and checks what a player or a script would
// find in them, then plays Level 21 against a set clock. LevelFixture owns the engine, the sprite
// catalog and the loader, and both suites build on it. Checks of names and texts load under the
// scene's templates, while the checks of position and the clock load under a screen-sized parent,
// because anchors need a real area to resolve against. The clock suite also steps one frame before
// it calls the script's handlers by name.
constexpr int kFirstLevel = 21;
constexpr int kLastLevel = 30;
constexpr float kScreenWidth = 750;
constexpr float kScreenHeight = 1334;
// Clear of the screen's edges, above the bottom band (banner and drag limit), below the top bar.
constexpr float kEdgeMargin = 20;
// World y grows upward, so a drawn object must lie above 250 and end no higher than 1334 - 200 =
// 1134.
constexpr float kBottomBand = 250;
constexpr float kTopBar = 200;
constexpr float kFrame = 1 / 60.f;

// Objects whose names the game fixes instead of the field's name.
const std::map<std::string, std::string> kFixedNames = {{"red", "Red"}, {"yellow", "Yellow"}};
// Object fields the script fills while it runs, which the layout leaves empty.
const std::set<std::string> kRuntimeFields = {"dragedItem"};

std::string source_path(const std::string& relative) {
    return std::string(WIZZLE_SOURCE_DIR) + "/" + relative;
}

// Visits g itself first, then its descendants depth-first, so a check on the root covers the root
// as well.
void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

// Not a gtest class itself, so each suite can pair it with TestWithParam of its own parameter
// type.
class LevelFixture {
protected:
    LevelFixture() {
        // Registration comes before any load, since script_of finds a level's script through the
        // type registry.
        register_game_types();
        sprites_ = std::make_unique<SpriteCatalog>(root_path_resolver(WIZZLE_SOURCE_DIR));
        // The checker reads sprites_ through `this`, so the catalog is built first. It is also
        // declared before loader_, which means it is destroyed after it.
        loader_.set_sprite_checker(
            [this](std::string_view name) { return sprites_->find(std::string(name)) != nullptr; });
    }

    LayoutResult load(int n, GameObject* parent) {
        return loader_.load_file(source_path("content/levels/Level-" + std::to_string(n) + ".json"),
                                 parent);
    }

    // A parent covering the screen, as the play area does.
    GameObject* screen() {
        GameObject* s = engine_.scene().create("Screen", engine_.scene().root());
        s->rect().set_anchors({0, 0}, {1, 1});
        s->rect().set_size_delta({0, 0});
        return s;
    }

    // Builds the type name without a leading zero, which fits the two-digit levels here. Returns
    // null both when the type is not registered and when the root lacks the component.
    static Component* script_of(GameObject& root, int n) {
        const TypeInfo* info = TypeRegistry::instance().find("Level" + std::to_string(n));
        return info ? root.get_component(*info) : nullptr;
    }

    Engine engine_;
    std::unique_ptr<SpriteCatalog> sprites_;
    LayoutLoader loader_;
};

class Levels21To30 : public LevelFixture, public ::testing::TestWithParam<int> {};

TEST_P(Levels21To30, LoadCleanlyWithFieldObjectsNamedAfterTheirFields) {
    const int n = GetParam();
    // No frame is stepped in this test, so the fields hold what the layout bound and nothing the
    // script set while running.
    LayoutResult r = load(n, engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    // Each warning is its own failure but does not stop the test, so one run lists them all.
    for (const LayoutIssue& w : r.warnings) ADD_FAILURE() << w.to_string();
    EXPECT_EQ(r.root->name(), "Level-" + std::to_string(n));
    Component* script = script_of(*r.root, n);
    ASSERT_NE(script, nullptr);
    for (const FieldInfo& f : script->type().fields) {
        if (f.kind != ValueKind::Object && f.kind != ValueKind::Component) continue;
        if (kRuntimeFields.count(f.name)) continue;
        const Value value = f.get(*script);  // keep it: `as` points into the value
        const ObjectId* id = value.as<ObjectId>();
        ASSERT_NE(id, nullptr) << f.name;
        GameObject* g = nullptr;
        // An Object field holds the id of a game object, a Component field the id of a component.
        // The second goes through its owner, because the name to compare belongs to the object.
        if (f.kind == ValueKind::Object) {
            g = Ref<GameObject>(*id).get();
        } else if (Component* c = Ref<Component>(*id).get()) {
            g = c->game_object();
        }
        ASSERT_NE(g, nullptr) << "field " << f.name << " is not bound";
        auto fixed = kFixedNames.find(f.name);
        EXPECT_EQ(g->name(), fixed != kFixedNames.end() ? fixed->second : f.name);
    }
}

TEST_P(Levels21To30, QuestionLabelMatchesTheStringTableAndEveryColumnIsFilled) {
    const int n = GetParam();
    LayoutResult r = load(n, engine_.scene().templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    GameObject* label = r.root->find("questionText");
    ASSERT_NE(label, nullptr);
    const Text* text = label->get_component<Text>();
    ASSERT_NE(text, nullptr);

    Resources content(source_path("content"));
    std::optional<std::string> xml = content.read_text("Xml/Wizzle.xml");
    ASSERT_TRUE(xml);
    for (const char* column :
         {"artext", "ctext",  "cntrtext", "dutext", "etext",  "estext", "ftext",
          "gtext",  "hitext", "idtext",   "jtext",  "kotext", "potext", "ptext",
          "rotext", "rtext",  "thtext",   "trtext", "uktext", "vntext"}) {
        // A table holds one column per load, so each language gets a fresh one.
        StringTable table;
        ASSERT_TRUE(table.load(*xml, column, "Wizzle.xml")) << column;
        // A level owns four consecutive ids ending at 4n, the question first: level 21 has 81 to
        // 84, level 30 has 117 to 120.
        for (int id = 4 * n - 3; id <= 4 * n; ++id)
            EXPECT_FALSE(table.text(id).empty()) << column << " text " << id;
        // The layout carries the English question, so the label is compared with that column
        // alone.
        if (std::string(column) == "etext") EXPECT_EQ(text->text, table.text(4 * n - 3));
    }
}

TEST_P(Levels21To30, StayInsideTheScreenAndOutOfTheBottomBand) {
    LayoutResult r = load(GetParam(), screen());
    ASSERT_TRUE(r.ok()) << r.error_text();
    for_each_object(*r.root, [&](GameObject& g) {
        if (!g.get_component<Graphic>() || g.name() == "Back") return;
        const Rect b = g.rect().world_bounds();
        // An object with no extent in either direction draws nothing to place. One that is flat in
        // a single direction is still checked.
        if (b.w == 0 && b.h == 0) return;
        EXPECT_GE(b.x, kEdgeMargin) << g.name();
        EXPECT_LE(b.x + b.w, kScreenWidth - kEdgeMargin) << g.name();
        EXPECT_GT(b.y, kBottomBand) << g.name();
        EXPECT_LE(b.y + b.h, kScreenHeight - kTopBar) << g.name();
    });
}

// Range leaves out its end, hence the + 1 that brings level 30 in.
INSTANTIATE_TEST_SUITE_P(Layouts, Levels21To30, ::testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// ---- Level 21: the clock ----

struct ClockCase {
    // Time of day, joined to a fixed date to make the full timestamp the clock takes.
    const char* now;
    const char* digits;  // hour tens, hour units, minute tens, minute units
    bool passes;
};

class Level21Clock : public LevelFixture, public ::testing::TestWithParam<ClockCase> {
protected:
    void SetUp() override {
        LayoutResult r = load(21, screen());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use root_ and
        // script_ unchecked.
        ASSERT_TRUE(r.ok()) << r.error_text();
        root_ = r.root;
        engine_.step(kFrame);  // the level starts
        script_ = dynamic_cast<LevelScript*>(script_of(*root_, 21));
        ASSERT_NE(script_, nullptr);
    }

    // Counts from 0 while the object names count from 1: digit(0) is "numText (1)". Null when the
    // object or its Text is absent.
    Text* digit(int i) {
        GameObject* g = root_->find("numText (" + std::to_string(i + 1) + ")");
        return g ? g->get_component<Text>() : nullptr;
    }

    // Needs at least four characters and all four labels present, as neither is checked here.
    void set_digits(const std::string& digits) {
        for (int i = 0; i < 4; ++i) digit(i)->set_text(std::string(1, digits[i]));
    }

    GameObject* root_ = nullptr;
    LevelScript* script_ = nullptr;
};

// The clock and the digits are both in place before the OK handler runs, because its result is
// read straight after the call. A refused answer must also show the "wrong" object.
TEST_P(Level21Clock, ComparesOnATwelveHourDial) {
    const ClockCase& c = GetParam();
    ASSERT_TRUE(engine_.services().clock.set(std::string("2026-05-14T") + c.now));
    set_digits(c.digits);
    ASSERT_TRUE(call_handler(*script_, "OnOkButtonClick", {}));
    EXPECT_EQ(script_->isPassed, c.passes);
    EXPECT_EQ(root_->find("wrong")->active_self(), !c.passes);
}

// From one in the afternoon both forms pass: 20:50 takes 2050 and 20 - 12 = 08, so 0850. Morning
// times work the other way too, 01:15 taking 1315. Noon and midnight are not interchangeable:
// 12:10 refuses 0010 and 00:30 refuses 1230. Seconds do not count, as 09:59:59 shows.
INSTANTIATE_TEST_SUITE_P(
    Times, Level21Clock,
    ::testing::Values(ClockCase{"14:05:00", "0205", true}, ClockCase{"14:05:00", "1405", true},
                      ClockCase{"14:05:00", "0250", false}, ClockCase{"20:50:00", "2050", true},
                      ClockCase{"20:50:00", "0850", true}, ClockCase{"00:30:00", "0030", true},
                      ClockCase{"00:30:00", "1230", false}, ClockCase{"12:10:00", "1210", true},
                      ClockCase{"12:10:00", "0010", false}, ClockCase{"01:15:00", "1315", true},
                      ClockCase{"09:59:59", "0959", true}));

// Runs once, outside the parameter list, so neither it nor SetUp may call GetParam. The buttons'
// handlers learn which digit to change from the label's id, passed as their argument. The second
// step starts from the 0 the first one left.
TEST_F(Level21Clock, DigitsWrapRoundAtBothEnds) {
    Text* first = digit(0);
    first->set_text("9");
    ASSERT_TRUE(
        call_handler(*script_, "OnAddButtonClick", Value(static_cast<const Object*>(first)->id())));
    EXPECT_EQ(first->text, "0");
    ASSERT_TRUE(
        call_handler(*script_, "OnSubButtonClick", Value(static_cast<const Object*>(first)->id())));
    EXPECT_EQ(first->text, "9");
}

}  // namespace
}  // namespace wz::game
