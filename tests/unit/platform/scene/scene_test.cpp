// The scene tree: lifecycle order, activation, cloning with remapped references, destroys.
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"

namespace wz {
namespace {

// Puts game objects into an engine's scene and checks what happens to them. Probe components
// append a line to one static journal from each lifecycle callback, so comparing it with an exact
// list checks order and count together. The fixture empties the journal before each test, and
// tests clear it again midway when only later callbacks matter. The remaining tests read names,
// references, child order or positions straight from the objects.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Each entry uses the label as it is when the callback runs, so a later change of label shows up
// in the prefix. The fields registered in SetUp are the ones the clone test follows; hits is a
// plain counter that tells which copy was called.
class Probe : public ComponentOf<Probe> {
public:
    std::string label = "p";
    Ref<GameObject> buddy;
    Ref<Probe> other;
    std::vector<Ref<GameObject>> items;
    Event poked;
    int hits = 0;
    void Hit() { ++hits; journal().push_back(label + ".Hit"); }

protected:
    void awake() override { journal().push_back(label + ".awake"); }
    void on_enable() override { journal().push_back(label + ".enable"); }
    void start() override { journal().push_back(label + ".start"); }
    void update(float) override { journal().push_back(label + ".update"); }
    void on_disable() override { journal().push_back(label + ".disable"); }
    void on_destroy() override { journal().push_back(label + ".destroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        // SetUp runs for each test but the registry outlives the fixture, so this flag adds Probe
        // just once per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance()
                .add<Probe>("Probe")
                .field("label", &Probe::label)
                .field("buddy", &Probe::buddy)
                .field("other", &Probe::other)
                .field("items", &Probe::items)
                .field("poked", &Probe::poked)
                .handler("Hit", &Probe::Hit);
        }
        // The journal is static, so without this a test would see entries of the one before it.
        journal().clear();
    }
    Engine engine;
    // Bound from engine, so it has to be declared after it: members are initialised in declaration
    // order.
    Scene& scene = engine.scene();
};

TEST_F(SceneTest, LifecycleRunsAwakeEnableStartUpdateInOrder) {
    GameObject* a = scene.create("A");
    // awake and enable run inside add_component, before the label is assigned, which is why they
    // are logged as "p." and the later entries as "a.".
    a->add_component<Probe>()->label = "a";
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.awake", "p.enable"}));
    journal().clear();
    // Two steps give one start and two updates: start comes just before the first update and is
    // not repeated.
    engine.step(1 / 60.f);
    engine.step(1 / 60.f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.start", "a.update", "a.update"}));
}

TEST_F(SceneTest, InactiveParentHoldsBackAwakeUntilShown) {
    GameObject* parent = scene.create("Parent");
    // The parent is hidden before the child exists, so the probe is added to an object whose own
    // flag is on but whose hierarchy is off.
    parent->set_active(false);
    GameObject* child = scene.create("Child", parent);
    auto* p = child->add_component<Probe>();
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(child->active_in_hierarchy());
    parent->set_active(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.awake", "p.enable"}));
    journal().clear();
    parent->set_active(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.disable"}));
    EXPECT_FALSE(p->is_active_and_enabled());
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* a = scene.create("A");
    a->add_component<Probe>();
    Ref<GameObject> ref(a);
    engine.step(1 / 60.f);
    journal().clear();
    scene.destroy(a);
    EXPECT_TRUE(ref.get() != nullptr);  // still there until the frame ends
    // The first step already used up start, so this one logs a last update, then disable and
    // destroy as the frame ends.
    engine.step(1 / 60.f);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.update", "p.disable", "p.destroy"}))
        << "it still updates in the frame it was destroyed in";
}

TEST_F(SceneTest, CloneRemapsReferencesIntoItsOwnSubtree) {
    GameObject* tpl = scene.create("Level-12", scene.templates());
    GameObject* inner = scene.create("inner", tpl);
    GameObject* outside = scene.create("outside");
    auto* probe = tpl->add_component<Probe>();
    auto* inner_probe = inner->add_component<Probe>();
    probe->buddy = inner;
    probe->other = inner_probe;
    // One reference inside the cloned subtree and one outside it, to cover both outcomes in the
    // same list.
    probe->items = {inner, outside};
    // The binding names its handler by the string registered in SetUp, and its target lies inside
    // the subtree, so cloning has to redirect it too.
    probe->poked.add_binding({inner_probe, "Hit", {}, false});
    EXPECT_TRUE(journal().empty()) << "templates never wake";

    GameObject* clone = scene.instantiate(*tpl);
    EXPECT_EQ(clone->name(), "Level-12(Clone)");
    auto* cp = clone->get_component<Probe>();
    GameObject* clone_inner = clone->find("inner");
    ASSERT_NE(clone_inner, nullptr);
    EXPECT_EQ(cp->buddy.get(), clone_inner);
    EXPECT_EQ(cp->other.get(), clone_inner->get_component<Probe>());
    EXPECT_EQ(cp->items[0].get(), clone_inner);
    EXPECT_EQ(cp->items[1].get(), outside) << "references outside the clone stay";
    // The clone's inner probe counts 1 and the template's stays at 0, which shows that the
    // binding's target was remapped.
    cp->poked.invoke();
    EXPECT_EQ(clone_inner->get_component<Probe>()->hits, 1);
    EXPECT_EQ(inner_probe->hits, 0);
}

TEST_F(SceneTest, ReparentKeepsWorldPositionOrLocalPlacement) {
    GameObject* a = scene.create("A");
    a->rect().set_anchored_position({100, 50});
    GameObject* b = scene.create("B");
    b->rect().set_anchored_position({-30, 20});
    // Keeping the world placement under a parent scaled by 2 needs a local scale of 0.5, so that
    // 0.5 * 2 gives the lossy scale of 1 expected below.
    b->rect().set_local_scale({2, 2, 1});
    Vec2 before = a->rect().world_position();
    a->set_parent(b, true);
    EXPECT_NEAR(a->rect().world_position().x, before.x, 1e-3);
    EXPECT_NEAR(a->rect().world_position().y, before.y, 1e-3);
    EXPECT_NEAR(a->rect().lossy_scale().x, 1, 1e-5);

    GameObject* c = scene.create("C");
    c->rect().set_anchored_position({10, 10});
    // With false the local numbers stay at (10, 10), even though b is moved and scaled.
    c->set_parent(b, false);
    EXPECT_EQ(c->rect().anchored_position(), Vec2(10, 10));
}

TEST_F(SceneTest, FindByNameAndPathSkipsInactive) {
    GameObject* ui = scene.create("Canvas");
    GameObject* bar = scene.create("TopBar", ui);
    GameObject* label = scene.create("Level_Text", bar);
    EXPECT_EQ(scene.find("Level_Text"), label);
    EXPECT_EQ(scene.find("Canvas/TopBar/Level_Text"), label);
    // Only the middle object is switched off; the label is missed because its parent is inactive.
    bar->set_active(false);
    EXPECT_EQ(scene.find("Level_Text"), nullptr);
    EXPECT_EQ(ui->find("TopBar/Level_Text"), label) << "relative lookups see inactive objects";
}

TEST_F(SceneTest, SiblingOrderMoves) {
    GameObject* p = scene.create("P");
    GameObject* a = scene.create("a", p);
    GameObject* b = scene.create("b", p);
    GameObject* c = scene.create("c", p);
    // The order goes from a, b, c to b, c, a, then to c, b, a once c moves first. That leaves b at
    // index 1 already, so the last move must keep it there.
    a->set_as_last_sibling();
    EXPECT_EQ(p->child(2), a);
    c->set_as_first_sibling();
    EXPECT_EQ(p->child(0), c);
    b->set_sibling_index(1);
    EXPECT_EQ(b->sibling_index(), 1);
}

TEST_F(SceneTest, WorldPositionFollowsAnchorsPivotAndRotation) {
    GameObject* panel = scene.create("Panel");
    panel->rect().set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel->rect().set_size_delta({200, 100});
    panel->rect().set_anchored_position({0, 0});
    EXPECT_EQ(panel->rect().world_position(), Vec2(375, 667));
    GameObject* corner = scene.create("Corner", panel);
    // Anchored to the panel's top right corner, half its size from the centre: 375 + 200 / 2 = 475
    // and 667 + 100 / 2 = 717.
    corner->rect().set_anchors({1, 1}, {1, 1});
    corner->rect().set_anchored_position({0, 0});
    EXPECT_NEAR(corner->rect().world_position().x, 475, 1e-3);
    EXPECT_NEAR(corner->rect().world_position().y, 717, 1e-3);
    // A quarter turn takes the corner's offset (100, 50) to (-50, 100).
    panel->rect().set_local_euler({0, 0, 90});
    EXPECT_NEAR(corner->rect().world_position().x, 375 - 50, 1e-3);
    EXPECT_NEAR(corner->rect().world_position().y, 667 + 100, 1e-3);
    // This replaces the earlier turn instead of adding to it: the offset is (100, 50) again with x
    // negated, so x is 275.
    panel->rect().set_local_euler({0, 180, 0});
    EXPECT_NEAR(corner->rect().world_position().x, 375 - 100, 1e-3) << "y = 180 mirrors";
}

}  // namespace
}  // namespace wz
