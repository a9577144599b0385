// Flying keys: the curve itself, how long a key flies by its place, and the pool's one callback.
#include "ui/key_fly.h"

#include <gtest/gtest.h>

#include "core/event_center.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace wz::game {
namespace {

// Checks the key flight from the bare curve up to the event that starts it. A KeyFly hears a
// KeysFly event for its own item and asks the shared KeyPool for a number of coins; each CoinTween
// then follows the curve at a speed set by its place among its siblings, and the pool reports back
// once. Frames are stepped by hand, so flight times can be counted exactly. Pool and event centre
// are static and are reset for each test.
constexpr float kFrame = 1.f / 60.f;

TEST(CoinCurve, IsTheQuadraticBezierThroughItsControlPoint) {
    const Vec2 start{0, 0}, bend{100, 200}, end{300, 0};
    struct Case {
        float t;
        Vec2 at;
    };
    // The weights are (1-t)^2, 2t(1-t) and t^2. At 0.25 they are 0.5625, 0.375 and 0.0625, giving
    // x = 37.5 + 18.75 = 56.25 and y = 75.
    const Case cases[] = {
        {0, start},
        {1, end},
        {0.5f, {125, 100}},  // (start + 2 bend + end) / 4
        {0.25f, {0.5625f * 0 + 0.375f * 100 + 0.0625f * 300, 0.375f * 200}},
    };
    for (const Case& c : cases) {
        const Vec2 p = CoinTween::GetBezierPos(c.t, start, bend, end);
        EXPECT_NEAR(p.x, c.at.x, 1e-3) << c.t;
        EXPECT_NEAR(p.y, c.at.y, 1e-3) << c.t;
    }
}

class KeyPoolTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* pool_object = nullptr;

    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            register_image_type(TypeRegistry::instance());
            register_key_fly_types(TypeRegistry::instance());
        }
        KeyPool::ResetClassState();
        // Listeners live in static state too, so one left by an earlier test would answer this
        // test's broadcasts.
        EventCenter::ResetClassState();
    }
    void TearDown() override { KeyPool::ResetClassState(); }

    // A pool of `count` hidden keys under one object, the bend point last, as the layout has it.
    KeyPool* make_pool(int count) {
        pool_object = engine.scene().create("KeyPool");
        for (int i = 0; i < count; ++i) {
            GameObject* coin = engine.scene().create("Coin", pool_object);
            coin->add_component<Image>();
            coin->add_component<CoinTween>();
            coin->set_active(false);
        }
        engine.scene().create("Mid", pool_object);
        // The pool component goes on last, when the coins and the bend point are already its
        // children and can be found as it wakes.
        return pool_object->add_component<KeyPool>();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(kFrame);
    }
};

TEST_F(KeyPoolTest, ALaterSiblingFliesFasterAndLandsWhereItWasSent) {
    KeyPool* pool = make_pool(11);
    // One frame passes before the coin list and indexes are read, here and in the tests below.
    step(1);
    CoinTween* last = pool->coins[10].get();
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->index, 10);
    bool landed = false;
    last->Move({10, 10}, {300, 600}, {700, 1200}, [&landed] { landed = true; });
    // The pair of steps brackets the landing: 29 frames is just under half a second and 31 just
    // over, so both a slower and a faster flight would fail.
    step(29);  // sibling 10 flies at twice the speed: half a second is 30 frames
    EXPECT_FALSE(landed);
    step(2);
    EXPECT_TRUE(landed);
    const Vec2 p = last->rect_transform().world_position();
    EXPECT_NEAR(p.x, 700, 40) << "the last point shown is one frame short of the target";
    EXPECT_NEAR(p.y, 1200, 60);
    // Landing does not hide the coin at once; it stays active through its closing effect, which
    // these 30 frames outlast.
    step(30);
    EXPECT_FALSE(last->game_object()->active_self()) << "gone once its swell and fade are over";
}

TEST_F(KeyPoolTest, ThePoolCallsBackOnceWhenTheLastKeyLands) {
    KeyPool* pool = make_pool(8);
    step(1);
    int done = 0;
    pool->Show({0, 0}, {600, 1200}, 1, 5, [&done] { ++done; });
    int active = 0;
    for (auto& c : pool->coins) active += c->game_object()->active_self() ? 1 : 0;
    EXPECT_EQ(active, 5) << "only the keys asked for fly";
    // 70 frames is about 1.17 seconds, enough for the slowest coin. Five landings must still give
    // one callback, not five.
    step(70);  // the first sibling takes a whole second
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pool->completeCount, 5);
}

TEST_F(KeyPoolTest, AskingForMoreKeysThanThePoolHoldsFliesThemAll) {
    KeyPool* pool = make_pool(3);
    step(1);
    int done = 0;
    // Ten are asked for and three exist, so the pool has to count its landings against three;
    // waiting for ten would never finish.
    pool->Show({0, 0}, {600, 1200}, 1, 10, [&done] { ++done; });
    step(70);
    EXPECT_EQ(pool->completeCount, 3);
}

TEST_F(KeyPoolTest, KeyFlyAnswersOnlyItsOwnPackAndOnlyWhenItsOriginIsOnScreen) {
    make_pool(4);
    GameObject* shop = engine.scene().create("Shop");
    // The origin is a child of the shop, so hiding the shop takes it off the screen as well.
    GameObject* origin = engine.scene().create("Icon", shop);
    GameObject* target = engine.scene().create("Balance");
    KeyFly* fly = shop->add_component<KeyFly>();
    fly->itemId = "video_key";
    fly->flyNumber = 3;
    fly->origin = origin;
    fly->target = target;
    step(1);
    // Counts coins whose timer has not reached 1, which marks a flight in progress; a resting coin
    // must therefore hold 1 or more. No frame is stepped between a broadcast and the count, so the
    // flight has to start within the broadcast.
    auto flying = [&] {
        int n = 0;
        for (auto& c : KeyPool::Instance->coins) n += c->timer < 1 ? 1 : 0;
        return n;
    };
    EventCenter::Broadcast(EventCenterType::KeysFly, std::string("bonus_keys"));
    EXPECT_EQ(flying(), 0);
    shop->set_active(false);
    EventCenter::Broadcast(EventCenterType::KeysFly, std::string("video_key"));
    EXPECT_EQ(flying(), 0) << "a hidden store item shows no flight";
    shop->set_active(true);
    EventCenter::Broadcast(EventCenterType::KeysFly, std::string("video_key"));
    EXPECT_EQ(flying(), 3);
    engine.scene().destroy(shop);
    step(1);
    // A listener left behind would point at a destroyed component the next time keys are sent.
    EXPECT_FALSE(EventCenter::HasEntry(EventCenterType::KeysFly)) << "its listener went with it";
}

}  // namespace
}  // namespace wz::game
