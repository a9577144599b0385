// Press triggers through the real input pipeline: one begin and one end per finger, three held
// at once, and no held finger outliving a cancel or a hidden element.
#include "platform/ui/press_trigger.h"

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "widget_fixture.h"

namespace wz {
namespace {

class PressTriggerTest : public WidgetTest {
protected:
    // A trigger that writes "+name" on press and "-name" on release into the log.
    PressTrigger* make(const std::string& name, Vec2 center) {
        GameObject* o = element(name.c_str(), center, {160, 160});
        o->add_component<Swatch>();
        auto* t = o->add_component<PressTrigger>();
        t->on_press.add_listener([this, name] { log.push_back("+" + name); });
        t->on_release.add_listener([this, name] { log.push_back("-" + name); });
        return t;
    }
    void send(InputEvent e) {
        engine.input().queue(std::move(e));
        frame();
    }

    std::vector<std::string> log;
};

TEST_F(PressTriggerTest, ThreeFingersHoldThreeTriggersEachEndingWithItsOwnFinger) {
    PressTrigger* a = make("a", {200, 600});
    PressTrigger* b = make("b", {375, 600});
    PressTrigger* c = make("c", {550, 600});
    frame();
    send(InputEvent::finger_down(0, {200, 600}));
    send(InputEvent::finger_down(1, {375, 600}));
    send(InputEvent::finger_down(2, {550, 600}));
    EXPECT_TRUE(a->is_held() && b->is_held() && c->is_held());
    // A finger sliding off keeps its hold; lifting it anywhere ends it.
    send(InputEvent::finger_move(1, {375, 200}));
    EXPECT_TRUE(b->is_held());
    send(InputEvent::finger_up(1, {375, 200}));
    EXPECT_FALSE(b->is_held());
    EXPECT_TRUE(a->is_held() && c->is_held());
    send(InputEvent::finger_cancel(0));
    send(InputEvent::finger_up(2, {550, 600}));
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "+c", "-b", "-a", "-c"}));
}

TEST_F(PressTriggerTest, PressOnAChildCountsAndHidingEndsTheHoldOnce) {
    PressTrigger* t = make("t", {375, 667});
    GameObject* look = element("look", {375, 667}, {100, 100}, t->game_object());
    look->add_component<Swatch>();
    frame();
    send(InputEvent::finger_down(0, {375, 667}));
    EXPECT_EQ(t->held_finger_count(), 1);
    t->game_object()->set_active(false);
    EXPECT_FALSE(t->is_held());
    send(InputEvent::finger_up(0, {375, 667}));
    t->game_object()->set_active(true);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"+t", "-t"}));
}

}  // namespace
}  // namespace wz
