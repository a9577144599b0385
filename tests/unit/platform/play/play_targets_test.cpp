// Target lookup: script fields, controls bound to handlers, live components by type, names and
// paths (level first), and the message for each way a target can be missing.
#include "platform/play/play_targets.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "play_test_support.h"

namespace wz {
namespace {

using namespace play_test;

// A fixed little scene, a host and a level script are built once per test, and play-script target
// texts are resolved against them. Each text goes through the real parser and then the resolver,
// so the tests cover the path from written form to object, point or error message. The resolver
// gets the engine and the host on each call, which lets a test change either one after setup and
// resolve again. The same names occur inside and outside the level on purpose, so the order of the
// search shows in the result.
class PlayTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_test_types();
        // This object is created before the level, so it comes first in tree order. A plain scene
        // walk for "Item" would therefore return it and not item0.
        Scene& scene = engine.scene();
        // Outside the level: a same-named object the level's own must win over.
        elsewhere = element(scene, "Item", {50, 50}, {10, 10});
        GameObject* level = element(scene, "Level-7(Clone)", {375, 667}, {750, 1334});
        script = level->add_component<FakeLevel>();
        ok = element(scene, "okButton", {100, 100}, {80, 40}, level);
        GameObject* panel = element(scene, "Panel", {375, 900}, {400, 200}, level);
        item0 = element(scene, "Item", {300, 900}, {20, 20}, panel);
        item1 = element(scene, "Item", {400, 900}, {20, 20}, panel);
        hidden = element(scene, "Secret", {10, 10}, {5, 5}, level);
        hidden->set_active(false);
        praise = element(scene, "PraiseButton", {600, 200}, {100, 60}, level);
        praise->add_component<Patch>();
        Button* b = praise->add_component<Button>();
        // The binding names the script and its handler as text. "@OnPraise" and "lv.OnPraise" can
        // reach this button only through it, as no field of the script holds the button.
        b->on_click.add_binding({Ref<Component>(script), "OnPraise", {}, false});
        script->okButton = ok;
        script->items = {item0, item1};
        // The field holds a component that sits on the panel, so "@face" has to lead to the
        // panel's object.
        script->face = panel->add_component<Patch>();
        host.level = level;
        host.script = Ref<Component>(script);
        engine.step(1 / 60.f);
    }

    // Wraps the text in a one-line tap script and resolves the target of its first statement. A
    // parse failure is recorded without stopping, and at(0) then throws if no statement came out.
    ResolvedTarget resolve(const std::string& text) {
        PlayParseResult r = parse_play_script("tap " + text, "t.play");
        EXPECT_TRUE(r.ok()) << text;
        return resolve_play_target(engine, host, r.script.statements.at(0).target);
    }

    Engine engine;
    // Declared after the engine and so destroyed before it, which means its references go while
    // the scene still exists.
    CodeHost host;
    FakeLevel* script = nullptr;
    GameObject *elsewhere = nullptr, *ok = nullptr, *item0 = nullptr, *item1 = nullptr,
               *hidden = nullptr, *praise = nullptr;
};

TEST_F(PlayTargetsTest, EachFormFindsItsObject) {
    // A null second entry marks the case whose object is checked by name, because the fixture
    // keeps no pointer to the panel.
    const std::pair<const char*, GameObject**> cases[] = {
        {"@okButton", &ok},      {"@items[1]", &item1},
        {"@face", nullptr},  // a component field: its object, checked below
        {"@OnPraise", &praise},  {"PlayTestLevel.okButton", &ok},
        {"lv.items[0]", &item0}, {"lv.OnPraise", &praise},
        {"Item", &item0},  // the level's own before the rest of the scene
        {"Panel/Item", &item0},  {"\"Level-7(Clone)/Panel/Item\"", &item0},
        {"Secret", &hidden},  // inactive, but there is nothing else of that name
    };
    for (const auto& [text, want] : cases) {
        ResolvedTarget t = resolve(text);
        ASSERT_TRUE(t.ok()) << text << ": " << t.error;
        if (want) {
            EXPECT_EQ(t.object, *want) << text;
        } else {
            ASSERT_NE(t.object, nullptr);
            EXPECT_EQ(t.object->name(), "Panel") << text;
        }
    }
    host.level.reset();  // no level on screen: names come from the scene in tree order
    EXPECT_EQ(resolve("Item").object, elsewhere);
}

TEST_F(PlayTargetsTest, AFingerAimsAtTheRectCentreNotThePivot) {
    GameObject* corner = element(engine.scene(), "Corner", {0, 0}, {100, 50});
    // With the pivot in the corner, the position (200, 300) is the rect's lower left. Size 100 by
    // 50 puts the centre at (200 + 50, 300 + 25) = (250, 325).
    corner->rect().set_pivot({0, 0});
    corner->rect().set_world_position({200, 300});
    ResolvedTarget t = resolve("Corner");
    EXPECT_EQ(t.point, Vec2(250, 325));
    EXPECT_EQ(resolve("12.5,40").point, Vec2(12.5f, 40));
    EXPECT_EQ(resolve("12.5,40").object, nullptr);
}

TEST_F(PlayTargetsTest, MissingTargetsSayWhatIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nobody", "no object named \"Nobody\" in the level on screen or the scene"},
        {"@items", "the level script's field \"items\" is a list: name one of it as @items[i]"},
        {"@items[2]", "the level script's field \"items\" has 2 entries, so no items[2]"},
        {"@okButton[0]", "the level script's field \"okButton\" is not a list, so it has no [0]"},
        {"@score", "the level script's field \"score\" is of kind int, not an object"},
        {"@nothing", "the level script (PlayTestLevel) has no field or handler \"nothing\""},
        {"NoSuchType.field", "no component type \"NoSuchType\" and no object named"},
        {"PlayProbe.output", "no live PlayProbe on screen for PlayProbe.output"},
    };
    for (const auto& [text, message] : cases) {
        ResolvedTarget t = resolve(text);
        EXPECT_FALSE(t.ok()) << text;
        // rfind with start 0 matches at the very beginning or not at all, so the expected text is
        // a prefix and a message may go on after it.
        EXPECT_EQ(t.error.rfind(message, 0), 0u) << text << "\n  got:  " << t.error;
    }
    // The steps from here on take the fixture apart, and their order matters: the script must stay
    // until the field and handler cases have run, since both look it up through the host.
    script->okButton.reset();
    EXPECT_EQ(resolve("@okButton").error, "the level script's field \"okButton\" is empty");
    praise->get_component<Button>()->on_click.remove_all_listeners();
    EXPECT_EQ(resolve("@OnPraise").error,
              "no control on screen is bound to the level script's handler \"OnPraise\"");
    host.script.reset();
    EXPECT_EQ(resolve("@okButton").error,
              "@okButton needs a level script on screen, and the test host shows none");
}

}  // namespace
}  // namespace wz
