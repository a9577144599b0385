// Trigger contacts: enter, stay and exit over frames, rotated boxes, disabling and destroying.
#include "platform/physics/triggers.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/trigger_events.h"
#include "platform/scene/scene.h"

namespace wz {

// The function-local static is built on the first call and then shared by the whole process, so
// lines outlive the test that wrote them. Returning a reference lets each ContactLog append to the
// same list, and SetUp() and frame() clear it.
std::vector<std::string>& contact_journal() {
    static std::vector<std::string> j;
    return j;
}

namespace {

constexpr float kFrame = 1 / 60.f;

// Writes "<own name> enter <other's tag>" and so on, as level scripts compare tags.
class ContactLog : public ComponentOf<ContactLog> {
public:
    // Runs after the enter line is in the journal, so a handler that destroys the other object
    // can't lose that line. Calling an empty std::function throws, hence the check in
    // on_trigger_enter.
    std::function<void(Collider2D&)> on_enter;
    void on_trigger_enter(Collider2D& other) override {
        note("enter", other);
        if (on_enter) on_enter(other);
    }
    void on_trigger_stay(Collider2D& other) override { note("stay", other); }
    void on_trigger_exit(Collider2D& other) override { note("exit", other); }

private:
    // The line pairs the receiver's name with the other's tag, so one contact gives two different
    // lines: "Line enter Target" from one side, "Target enter Aim" from the other.
    void note(const char* what, Collider2D& other) {
        contact_journal().push_back(game_object()->name() + " " + what + " " +
                                    other.game_object()->tag());
    }
};

using Lines = std::vector<std::string>;

class TriggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_physics_types(TypeRegistry::instance());
        // The registry is a singleton while the fixture is rebuilt for each test, so the static
        // flag keeps ContactLog to one add per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<ContactLog>("ContactLog");
        }
        contact_journal().clear();
    }
    // A box of `size` with its pivot at `at` (bottom-left origin screen pixels).
    GameObject* box(const std::string& name, const std::string& tag, Vec2 at, Vec2 size,
                    bool trigger = true) {
        GameObject* g = scene.create(name);
        g->set_tag(tag);
        g->rect().set_anchors({0, 0}, {0, 0});
        g->rect().set_anchored_position(at);
        g->rect().set_size_delta(size);
        // No size is set on the collider here, so its shape follows the rect until a test
        // overrides it.
        g->add_component<Collider2D>()->is_trigger = trigger;
        g->add_component<ContactLog>();
        return g;
    }
    // Steps the engine once and returns a copy of what that step logged. Clearing first keeps
    // lines from earlier steps out, and a change made between calls shows up in the next call's
    // result.
    Lines frame() {
        contact_journal().clear();
        engine.step(kFrame);
        return contact_journal();
    }

    // The engine must stay declared before the reference below, because members are initialised in
    // declaration order and scene binds to what engine.scene() returns.
    Engine engine;
    Scene& scene = engine.scene();
};

TEST_F(TriggersTest, EnterOnceStayEveryFrameExitOnSeparation) {
    GameObject* line = box("Line", "Aim", {100, 100}, {50, 50});
    GameObject* target = box("Target", "Target", {300, 100}, {50, 50}, false);
    EXPECT_EQ(frame(), Lines{});

    // The centres are now 30 apart with widths of 50, so the boxes overlap by 20. The first frame
    // of overlap gives enter without stay; stay starts on the next.
    target->rect().set_anchored_position({130, 100});
    EXPECT_EQ(frame(), (Lines{"Line enter Target", "Target enter Aim"}));
    EXPECT_EQ(frame(), (Lines{"Line stay Target", "Target stay Aim"}));
    EXPECT_EQ(frame(), (Lines{"Line stay Target", "Target stay Aim"}));

    target->rect().set_anchored_position({300, 100});
    EXPECT_EQ(frame(), (Lines{"Line exit Target", "Target exit Aim"}));
    EXPECT_EQ(frame(), Lines{});
    EXPECT_EQ(engine.triggers().contact_count(), 0u);
    (void)line;
}

TEST_F(TriggersTest, TouchingEdgesAreNoContact) {
    box("A", "a", {100, 100}, {50, 50});
    // The centres are exactly 50 apart, so the edges share x = 125 with no area in common. Overlap
    // has to be more than zero to count.
    box("B", "b", {150, 100}, {50, 50});
    EXPECT_EQ(frame(), Lines{});
}

TEST_F(TriggersTest, TwoSolidBoxesOrOneObjectMakeNoContact) {
    box("A", "a", {100, 100}, {50, 50}, false);
    box("B", "b", {110, 100}, {50, 50}, false);
    GameObject* both = box("C", "c", {500, 500}, {50, 50});
    // C now carries two triggers in the same place, which would meet if colliders of one object
    // were paired.
    both->add_component<Collider2D>()->is_trigger = true;
    EXPECT_EQ(frame(), Lines{});
}

// The aiming line turns with its gun: a long thin box with its pivot at the gun end.
TEST_F(TriggersTest, RotatedBoxesMeetOnlyWhenTurnedTowardsEachOther) {
    GameObject* aim = box("Aim", "Line", {375, 200}, {400, 10});
    aim->rect().set_pivot({0, 0.5f});
    box("Target", "Target", {375, 500}, {60, 60}, false);
    box("Block", "Block", {610, 500}, {40, 40}, false);

    EXPECT_EQ(frame(), Lines{}) << "pointing right, the line passes under both";

    // Upright, the line covers x 370 to 380 and y 200 to 600. That runs through the target, which
    // spans x 345 to 405, and stays left of the block, which starts at x = 590.
    aim->rect().set_local_euler_z(90);
    Lines lines = frame();
    EXPECT_EQ(lines, (Lines{"Aim enter Target", "Target enter Line"}));

    // At 45 degrees the line's bounding box covers the block, but the line itself misses it.
    aim->rect().set_local_euler_z(45);
    // The far end is near (658, 483), so the bounding box reaches past the block's lower edge at y
    // = 480. The block's nearest corner, (630, 480), is still about 18 from the line's axis,
    // beyond its half thickness of 5, so a test of bounding boxes alone would fail here.
    lines = frame();
    EXPECT_EQ(lines, (Lines{"Aim exit Target", "Target exit Line"}));
    EXPECT_EQ(engine.triggers().contact_count(), 0u);
}

TEST_F(TriggersTest, ScaleAndSizeOverridesShapeTheBox) {
    GameObject* a = box("A", "a", {100, 100}, {50, 50});
    box("B", "b", {170, 100}, {50, 50});
    // A grows from x 75 to 125 into 50 to 150, and B begins at 145, so they overlap by 5.
    a->rect().set_local_scale({2, 1, 1});
    EXPECT_EQ(frame(), (Lines{"A enter b", "B enter a"})) << "scaled to 100 wide it reaches B";

    a->rect().set_local_scale({1, 1, 1});
    auto* collider = a->get_component<Collider2D>();
    // The override replaces the rect's size, and the offset moves the box's centre to x = 150. It
    // spans 140 to 160 and still meets B at 145, so the contact carries on as a stay although the
    // unscaled rect would end at 125.
    collider->size = {20, 20};
    collider->offset = {50, 0};
    EXPECT_EQ(frame(), (Lines{"A stay b", "B stay a"})) << "a small box moved onto B";
    collider->offset = {0, 0};
    EXPECT_EQ(frame(), (Lines{"A exit b", "B exit a"}));
}

TEST_F(TriggersTest, DisablingAColliderEndsItsContactsAndEnablingStartsThem) {
    GameObject* a = box("A", "a", {100, 100}, {50, 50});
    GameObject* b = box("B", "b", {120, 100}, {50, 50});
    auto* collider = b->get_component<Collider2D>();
    collider->set_enabled(false);
    EXPECT_EQ(frame(), Lines{}) << "switched off in the layout";

    collider->set_enabled(true);
    EXPECT_EQ(frame(), (Lines{"A enter b", "B enter a"}));
    collider->set_enabled(false);
    EXPECT_EQ(frame(), (Lines{"A exit b", "B exit a"}))
        << "a disabled collider's object still hears of the exit";
    EXPECT_EQ(frame(), Lines{});

    collider->set_enabled(true);
    // Brings the contact back so there is one to end; its enter lines are not checked.
    frame();
    b->set_active(false);
    EXPECT_EQ(frame(), (Lines{"A exit b"})) << "an inactive object hears nothing";
    (void)a;
}

TEST_F(TriggersTest, DestroyedObjectsExitAndOnlySurvivorsHearIt) {
    box("A", "a", {100, 100}, {50, 50});
    GameObject* b = box("B", "b", {120, 100}, {50, 50});
    frame();
    scene.destroy(b);
    // Destroying the whole object before the step gives an exit with no stay first, unlike
    // destroying just the collider component in the next test.
    EXPECT_EQ(frame(), (Lines{"A exit b"}));
    EXPECT_EQ(frame(), Lines{});
    EXPECT_EQ(engine.triggers().collider_count(), 1u);
}

TEST_F(TriggersTest, DestroyedColliderComponentExitsWithItsObjectStillHearing) {
    box("A", "a", {100, 100}, {50, 50});
    GameObject* b = box("B", "b", {120, 100}, {50, 50});
    frame();
    scene.destroy(b->get_component<Collider2D>());
    Lines lines = frame();
    EXPECT_EQ(lines, (Lines{"A stay b", "B stay a", "A exit b", "B exit a"}))
        << "it goes at the end of the frame, and says goodbye as it goes";
    EXPECT_EQ(frame(), Lines{});
}

TEST_F(TriggersTest, ObjectDestroyedByAContactHandlerStillGetsItsExitDelivered) {
    GameObject* a = box("A", "a", {100, 100}, {50, 50});
    GameObject* footprint = box("Footprint", "print", {120, 100}, {50, 50});
    a->get_component<ContactLog>()->on_enter = [&](Collider2D& other) {
        scene.destroy(other.game_object());
    };
    // The Ref follows the object without keeping it alive, so it tests false once the destroy has
    // gone through.
    Ref<GameObject> gone(footprint);
    Lines lines = frame();
    // The destroy is requested inside A's enter handler, yet Footprint still hears its own enter.
    // The exit follows within the same step and reaches A alone.
    EXPECT_EQ(lines, (Lines{"A enter print", "Footprint enter a", "A exit print"}));
    EXPECT_FALSE(gone);
    EXPECT_EQ(frame(), Lines{});
    EXPECT_EQ(engine.triggers().contact_count(), 0u);
}

TEST_F(TriggersTest, ManyCollidersFindEveryOverlap) {
    // A grid of 10 x 20 boxes 40 apart, 30 wide: no two touch; then one big trigger over a
    // 3 x 3 block of them.
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 10; ++col)
            box("Cell", "cell", {50.f + col * 40, 50.f + row * 40}, {30, 30}, false);
    EXPECT_EQ(frame(), Lines{});
    box("Brush", "brush", {130, 130}, {100, 100});
    Lines lines = frame();
    // Counting the brush's own lines leaves out the cells' matching ones and any dependence on
    // pair order. The brush spans 80 to 180 on both axes and meets cells centred at 90, 130 and
    // 170, three by three.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Brush enter cell"), 9);
    EXPECT_EQ(engine.triggers().contact_count(), 9u);
}

// The relay passes on the other object of each contact, only for its tag when it has one, and
// stays quiet while switched off.
TEST_F(TriggersTest, TriggerEventsPassTheOtherObjectForItsTagOnly) {
    GameObject* print = box("Print", "print", {100, 100}, {50, 50}, false);
    auto* relay = print->add_component<TriggerEvents>();
    relay->tag = "Broom";
    std::vector<std::string> heard;
    auto listen = [&](Event& e, const char* what) {
        e.add_listener(
            [&heard, what](const Value& v) {
                const ObjectId* id = v.as<ObjectId>();
                // The event carries an id rather than a pointer, so it is looked up when heard. An
                // id that no longer resolves is recorded as "?" and fails the comparison.
                GameObject* o = id ? Ref<GameObject>(*id).get() : nullptr;
                heard.push_back(std::string(what) + " " + (o ? o->name() : "?"));
            },
            nullptr);
    };
    listen(relay->on_enter, "enter");
    listen(relay->on_stay, "stay");
    listen(relay->on_exit, "exit");

    GameObject* floor = box("Floor", "floor", {110, 110}, {30, 30});
    // The floor overlaps the print, but its tag is not "Broom", so the relay drops the enter.
    frame();
    EXPECT_TRUE(heard.empty());
    GameObject* broom = box("Broom", "Broom", {120, 100}, {30, 30});
    frame();
    frame();
    broom->rect().set_anchored_position({400, 100});
    frame();
    EXPECT_EQ(heard, (Lines{"enter Broom", "stay Broom", "exit Broom"}));

    heard.clear();
    relay->set_enabled(false);
    // The broom overlaps the print again, so the silence comes from the relay being disabled and
    // not from a missing contact.
    broom->rect().set_anchored_position({120, 100});
    frame();
    EXPECT_TRUE(heard.empty());
    (void)floor;
}

}  // namespace
}  // namespace wz
