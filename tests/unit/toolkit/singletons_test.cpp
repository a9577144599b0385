// Singleton bases: the first instance stays, and MonoSingleton finds or makes "TempObj" once.
#include "toolkit/singletons.h"

#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// Checks how two singleton bases choose and forget their one instance, using small component types
// made for the purpose. Keeper claims the static instance as it wakes, while Service and
// EagerService are asked for through Instance(scene), which finds a component or makes one on a
// new object. The instances are static and outlive a test's scene, so the fixture resets each
// class before every test.
class Keeper : public ComponentOf<Keeper, SingletonBehaviour<Keeper>> {};

class Service : public ComponentOf<Service, MonoSingleton<Service>> {
public:
    // Counts constructions, so a spare copy that was made and dropped would still show.
    static inline int made = 0;
    Service() { ++made; }
};

// Asks for its own instance while it wakes, as a manager's set-up might.
class EagerService : public ComponentOf<EagerService, MonoSingleton<EagerService>> {
protected:
    // Runs while the outer Instance call is still making this object, so the nested call must find
    // this component and not start on another.
    void awake() override { asked = Instance(*scene()); }

public:
    EagerService* asked = nullptr;
};

class SingletonsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        static bool registered = false;
        // The type registry is shared by the whole process while SetUp runs for each test, so the
        // types are added just once.
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<Keeper>("TestKeeper");
            TypeRegistry::instance().add<Service>("TestService");
            TypeRegistry::instance().add<EagerService>("TestEagerService");
        }
        Keeper::ResetClassState();
        Service::ResetClassState();
        EagerService::ResetClassState();
        Service::made = 0;
    }

    // Looks at the root's direct children and no deeper, which is where these tests expect new
    // singleton objects.
    int objects_named(const std::string& name) {
        int n = 0;
        for (GameObject* o : scene.root()->children()) n += o->name() == name;
        return n;
    }
};

TEST_F(SingletonsTest, FirstAwakeKeeperStaysTheInstance) {
    auto* first = scene.create("A")->add_component<Keeper>();
    auto* second = scene.create("B")->add_component<Keeper>();
    EXPECT_EQ(Keeper::Instance.get(), first);
    frame();
    EXPECT_FALSE(second->game_object()->destroy_queued()) << "a second one is not destroyed";
    EXPECT_EQ(Keeper::Instance.get(), first) << "nor does it take over";
    scene.destroy(first->game_object());
    frame();
    // The static handle reads as null once the object is gone, so it does not keep the first
    // keeper alive, and the second one is not promoted.
    EXPECT_EQ(Keeper::Instance.get(), nullptr);
}

TEST_F(SingletonsTest, MonoSingletonMakesTempObjOnce) {
    Service* a = Service::Instance(scene);
    Service* b = Service::Instance(scene);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Service::made, 1);
    EXPECT_EQ(a->game_object()->name(), kSingletonObjectName);
    EXPECT_EQ(objects_named(kSingletonObjectName), 1);
}

TEST_F(SingletonsTest, MonoSingletonUsesTheOneInTheScene) {
    auto* existing = scene.create("AdManager")->add_component<Service>();
    EXPECT_EQ(Service::Instance(scene), existing);
    EXPECT_EQ(objects_named(kSingletonObjectName), 0);
}

// Two objects here would mean that the request made during awake had created a second service.
TEST_F(SingletonsTest, MonoSingletonAskedWhileWakingIsStillOne) {
    EagerService* s = EagerService::Instance(scene);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->asked, s);
    EXPECT_EQ(objects_named(kSingletonObjectName), 1);
}

TEST_F(SingletonsTest, MonoSingletonRemadeAfterItsObjectIsGone) {
    Service* a = Service::Instance(scene);
    scene.destroy(a->game_object());
    frame();
    // The new pointer is not compared with the old one, because a fresh object may reuse the same
    // address. The object count shows that the old one has left the scene.
    Service* b = Service::Instance(scene);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(objects_named(kSingletonObjectName), 1);
}

}  // namespace
}  // namespace wz::game
