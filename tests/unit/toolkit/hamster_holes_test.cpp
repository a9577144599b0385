// Whack-a-mole holes: the hole list on replay, the jump that never stays, pulling the hamster
// out, and the two-finger hold count.
#include "toolkit/hamster_holes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/image.h"
#include "toolkit/level_links.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

constexpr int kHoles = 4;
constexpr Vec2 kHolePos[kHoles] = {{-200, 200}, {200, 200}, {-200, -200}, {200, -200}};
// Inside a hole but off its hamster.
constexpr Vec2 kHoleEdge{80, 80};
constexpr int kTapsPerHole = 12;
constexpr const char* kOutSprite = "hamster_out";

Vec2 hole_point(int hole) {
    return kScreenCenter + kHolePos[hole - 1] + kHoleEdge;
}
Vec2 hamster_point(int hole) {
    return kScreenCenter + kHolePos[hole - 1];
}

// Level 74's holes: the hamster is a plain image that drags; taps on it reach its hole.
// Level 122's: the hamster is a button of its own that forwards its tap to its hole, so holding
// holes and tapping the hamster are separate fingers on separate controls.
std::string holes_layout(const std::string& hole_type) {
    using nlohmann::json;
    const bool own_button = hole_type == "OnButtonHold4";
    auto bound = [&](const std::string& hole, const char* handler) {
        return json::array({{{"target", hole}, {"handler", hole_type + "." + handler}}});
    };
    json holes = json::array();
    for (int i = 1; i <= kHoles; ++i) {
        const std::string n = std::to_string(i);
        json hole_button = {{"type", hole_type}};
        json hamster_control;
        if (own_button) {
            hamster_control = {{"type", "Button"}, {"on_click", bound(n, "OnClick")}};
        } else {
            hole_button["on_click"] = bound(n, "OnClick");
            hamster_control = {{"type", "QuickDrag"},
                               {"on_drag_start", bound(n, "OnDragStart")},
                               {"on_drag_end", bound(n, "OnDragEnd")}};
        }
        json hamster = {
            {"name", kHamsterChild},
            {"rect", {{"size", {100, 100}}}},
            {"components", {{{"type", "Image"}, {"sprite", "hamster"}}, hamster_control}}};
        holes.push_back(
            {{"name", n},
             {"rect", {{"pos", {kHolePos[i - 1].x, kHolePos[i - 1].y}}, {"size", {200, 200}}}},
             {"components", {{{"type", "Image"}}, hole_button}},
             {"children", {hamster}}});
    }
    json level = {{"name", "Level-N"},
                  {"rect", {{"anchor", "stretch"}, {"size", {0, 0}}}},
                  {"components", {{{"type", "ProbeLevel"}, {"outSprite", kOutSprite}}}},
                  {"children", holes}};
    return level.dump();
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

const std::vector<int> kEveryHoleOnce{1, 2, 3, 4};

class HamsterHolesTest : public ToolkitTest {
protected:
    // The level manager's way: a template, cloned onto the screen.
    GameObject* play(const GameObject& tmpl) {
        GameObject* clone = scene.instantiate(tmpl);
        frame();
        return clone;
    }

    // Taps every hole several times; each jump must go to another hole of the layout. The
    // tapped hole's hamster is put up first, as the level would have shown it there.
    void expect_hamster_always_moves(GameObject* level, const std::vector<int>& list,
                                     bool tap_hamster) {
        BusProbe<int> jumps(EventCenterType::HamsterToNext);
        for (int round = 0; round < kTapsPerHole; ++round) {
            for (int hole = 1; hole <= kHoles; ++hole) {
                level->find(std::to_string(hole) + "/Hamster")->set_active(true);
                jumps.values.clear();
                tap(tap_hamster ? hamster_point(hole) : hole_point(hole));
                ASSERT_EQ(jumps.values.size(), 1u) << "hole " << hole;
                EXPECT_NE(jumps.values[0], hole) << "the hamster stayed in the tapped hole";
                EXPECT_GE(jumps.values[0], 1);
                EXPECT_LE(jumps.values[0], kHoles);
                EXPECT_EQ(sorted(list), kEveryHoleOnce) << "the tapped hole is back in the list";
            }
        }
    }
};

// Both kinds of hole list every hole once, on the first play and on a replay, and the hamster
// never stays in the hole that was tapped (level 74 taps the hole, level 122 the hamster).
TEST_F(HamsterHolesTest, EachKindsListHasEveryHoleOnceAlsoAfterReplay) {
    struct Case {
        const char* type;
        const std::vector<int>& list;
        bool tap_hamster;
    };
    const Case cases[] = {
        {"OnButtonHold3", OnButtonHold3::rdList, false},
        {"OnButtonHold4", OnButtonHold4::rdList, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        reset_toolkit_class_state();
        GameObject* tmpl = load(holes_layout(c.type), scene.templates());
        EXPECT_TRUE(c.list.empty()) << "a waiting template joins nothing";

        GameObject* first = play(*tmpl);
        EXPECT_EQ(sorted(c.list), kEveryHoleOnce);
        expect_hamster_always_moves(first, c.list, c.tap_hamster);

        // Replay: the old layout goes at the end of the frame the new one is made in.
        scene.destroy(first);
        GameObject* second = play(*tmpl);
        EXPECT_EQ(sorted(c.list), kEveryHoleOnce);
        expect_hamster_always_moves(second, c.list, c.tap_hamster);
        EXPECT_EQ(Level122Shared::isHoldNum, 0) << "taps hold no hole";

        scene.destroy(second);
        scene.destroy(tmpl);
        frame();
    }
}

TEST_F(HamsterHolesTest, Hold3TapHidesOwnHamster) {
    GameObject* tmpl = load(holes_layout("OnButtonHold3"), scene.templates());
    GameObject* level = play(*tmpl);
    GameObject* hamster = level->find("2/Hamster");
    tap(hole_point(2));
    EXPECT_FALSE(hamster->active_self());
}

TEST_F(HamsterHolesTest, Hold3PulledOutHamsterChangesLookAndStopsTheJumps) {
    struct Case {
        const char* what;
        float pull;  // how far the hamster is dragged from its hole before the next drag starts
        bool out;
    };
    const Case cases[] = {
        {"well out", 60, true},
        {"just inside", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_toolkit_class_state();
        GameObject* tmpl = load(holes_layout("OnButtonHold3"), scene.templates());
        GameObject* level = play(*tmpl);
        GameObject* hamster = level->find("1/Hamster");
        auto* hole = level->find("1")->get_component<OnButtonHold3>();

        // A first drag moves the hamster; it starts right at the hole, so it is not out yet.
        const Vec2 start = hamster_point(1);
        const Vec2 pulled = start + Vec2{0, c.pull};
        down(start);
        move(start + Vec2{0, c.pull / 2});
        EXPECT_TRUE(hole->isDrag);
        move(pulled);
        up(pulled);
        EXPECT_FALSE(hole->isDrag);
        ASSERT_FALSE(Level74Shared::isOut) << "the first drag starts inside the hole";

        // The next drag starts where the hamster now is.
        down(pulled);
        move(pulled + Vec2{20, 0});
        EXPECT_EQ(Level74Shared::isOut, c.out);
        EXPECT_EQ(hamster->get_component<Image>()->sprite_name() == kOutSprite, c.out);
        up(pulled + Vec2{20, 0});

        BusProbe<int> jumps(EventCenterType::HamsterToNext);
        tap(hole_point(3));
        EXPECT_EQ(jumps.count, c.out ? 0 : 1) << "taps are ignored once the hamster is out";

        scene.destroy(level);
        scene.destroy(tmpl);
        frame();
    }
}

TEST_F(HamsterHolesTest, Hold4TwoHeldHolesIgnoreTapsUntilOneIsReleased) {
    GameObject* tmpl = load(holes_layout("OnButtonHold4"), scene.templates());
    play(*tmpl);
    BusProbe<int> jumps(EventCenterType::HamsterToNext);

    down(hole_point(1), 0);
    EXPECT_EQ(Level122Shared::isHoldNum, 1);
    down(hole_point(2), 1);
    EXPECT_EQ(Level122Shared::isHoldNum, 2);

    tap(hamster_point(3), 2);
    EXPECT_EQ(jumps.count, 0) << "two holes held: taps do nothing";

    up(hole_point(2), 1);
    EXPECT_EQ(Level122Shared::isHoldNum, 1) << "releasing one hole lowers the count";
    tap(hamster_point(3), 2);
    ASSERT_EQ(jumps.count, 1);
    EXPECT_NE(jumps.values[0], 3);

    up(hole_point(1), 0);
    EXPECT_EQ(Level122Shared::isHoldNum, 0);
}

TEST_F(HamsterHolesTest, Hold4TapOnTheHoleItselfCountsAsHeld) {
    GameObject* tmpl = load(holes_layout("OnButtonHold4"), scene.templates());
    play(*tmpl);
    BusProbe<int> jumps(EventCenterType::HamsterToNext);
    // The tapping finger holds the hole from the frame it goes down, so its click is ignored.
    tap(hole_point(4));
    EXPECT_EQ(jumps.count, 0);
    EXPECT_EQ(Level122Shared::isHoldNum, 0);
}

TEST_F(HamsterHolesTest, Hold4HiddenWhileHeldLeavesTheCount) {
    GameObject* tmpl = load(holes_layout("OnButtonHold4"), scene.templates());
    GameObject* level = play(*tmpl);
    down(hole_point(1), 0);
    down(hole_point(2), 1);
    ASSERT_EQ(Level122Shared::isHoldNum, 2);
    level->find("2")->set_active(false);
    EXPECT_EQ(Level122Shared::isHoldNum, 1);
    scene.destroy(level);
    frame();
    EXPECT_EQ(Level122Shared::isHoldNum, 0) << "a destroyed layout holds nothing";
    EXPECT_TRUE(OnButtonHold4::rdList.empty());
}

}  // namespace
}  // namespace wz::game
