// The bird and the fishing reel of challenge set 5 in the real shell: where the bird turns and
// lets go, and how far the reel must wind the hook.
#include <gtest/gtest.h>

#include <vector>

#include "../batch_level.h"
#include "platform/input/input_event.h"

namespace wz::game::test {
namespace {

class Levels248To250 : public BatchLevel {
protected:
    void set(const std::string& field, Value v) {
        const FieldInfo* f = script_->type().field(field);
        ASSERT_NE(f, nullptr) << field;
        EXPECT_TRUE(f->set(*script_, v)) << field;
    }
    float x_of(const std::string& path) { return object(path)->rect().anchored_position().x; }
    float y_of(GameObject* g) { return g->rect().anchored_position().y; }
    void place_x(const std::string& path, float x) {
        GameObject* g = object(path);
        g->rect().set_anchored_position({x, g->rect().anchored_position().y});
    }
    void place_y(GameObject* g, float y) {
        g->rect().set_anchored_position({g->rect().anchored_position().x, y});
    }
};

// Flying right the bird turns once past anchored x 260, flying left once past -260; it faces
// the way it flies.
TEST_F(Levels248To250, TheBirdTurnsJustPastEitherEnd) {
    ASSERT_NE(play(249), nullptr);
    place_x("bird", 256);  // a frame at 200 units a second takes it to 259.3
    step(1);
    EXPECT_TRUE(flag("_isToward"));
    EXPECT_FLOAT_EQ(object("bird")->rect().local_scale().x, 1);
    step(1);  // 262.7
    EXPECT_FALSE(flag("_isToward"));
    EXPECT_FLOAT_EQ(object("bird")->rect().local_scale().x, -1);
    place_x("bird", -256);
    step(1);
    EXPECT_FALSE(flag("_isToward"));
    step(1);
    EXPECT_TRUE(flag("_isToward"));
    EXPECT_FLOAT_EQ(object("bird")->rect().local_scale().x, 1);
}

// The bird carrying the present lets it go only while its anchored x lies strictly between 0
// and 60; the present then goes back beside the bird at index 3, behind the chimney.
TEST_F(Levels248To250, TheBirdLetsGoOnlyStrictlyOverTheChimney) {
    struct Case {
        float x;
        bool lets_go;
    };
    const std::vector<Case> cases = {{-0.01f, false}, {0, false},  {0.01f, true}, {30, true},
                                     {59.99f, true},  {60, false}, {120, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(249), nullptr);
        set("_spd", 0.f);  // the bird hovers where it is put
        place_x("bird", c.x);
        GameObject* gift = object("gift");
        gift->rect().set_anchored_position(object("bird")->rect().anchored_position());
        call("onGiftDragEnd");
        ASSERT_TRUE(flag("_isBirdGift")) << c.x;
        EXPECT_EQ(gift->parent(), object("bird"));
        step(1);
        EXPECT_EQ(flag("_isGiftFall"), c.lets_go) << c.x;
        if (c.lets_go) {
            EXPECT_EQ(gift->parent(), level_on_screen()) << c.x;
            EXPECT_EQ(gift->sibling_index(), 3) << c.x;
        }
    }
}

// The reel does nothing until the hook holds the stocking; then each event winds the hook up
// by 100 units a second of frame time, and once above anchored y -150 it is up.
TEST_F(Levels248To250, TheReelWindsOnlyACaughtStockingAndStopsAboveMinus150) {
    ASSERT_NE(play(250), nullptr);
    GameObject* hook = object("yugou");
    GameObject* reel = object("hualun");
    const float rest = y_of(hook);
    call("onHuaLunSwipe");
    EXPECT_FLOAT_EQ(y_of(hook), rest);
    EXPECT_FLOAT_EQ(reel->rect().local_euler().z, 0);

    const Vec2 at = centre("yugou");
    finger(InputEvent::finger_down(0, at));
    step(1);
    for (float y = at.y; y > 340; y -= 20) {
        finger(InputEvent::finger_move(0, {at.x, y}));
        step(1);
    }
    finger(InputEvent::finger_move(0, {at.x, 340}));
    step(1);
    finger(InputEvent::finger_up(0, {at.x, 340}));
    step(1);
    ASSERT_TRUE(flag("_isShanggou"));
    EXPECT_EQ(object("yugou/subrm")->rect().local_euler().z, 90);
    GameObject* line = object("line");
    EXPECT_NEAR(line->rect().local_scale().y, (y_of(hook) - y_of(line)) / (rest - y_of(line)),
                1e-4f);
    // The finger went down every time: the reel turned back 20 degrees an event.
    EXPECT_LT(reel->rect().local_euler().z, 0);

    struct Case {
        float from;
        bool up;
    };
    // One event at 60 frames a second winds 1.667 units.
    for (const Case& c : {Case{-151.68f, false}, Case{-151.65f, true}}) {
        set("_isCanGift", false);
        place_y(hook, c.from);
        const float turned = reel->rect().local_euler().z;
        call("onHuaLunSwipe");
        EXPECT_NEAR(y_of(hook), c.from + 100.f / 60.f, 1e-3f) << c.from;
        EXPECT_FLOAT_EQ(reel->rect().local_euler().z, turned + 20) << c.from;
        EXPECT_EQ(flag("_isCanGift"), c.up) << c.from;
    }
}

}  // namespace
}  // namespace wz::game::test
