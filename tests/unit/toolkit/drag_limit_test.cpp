// DragLimit on a real finger-follow drag: the bottom band puts the element back, above it follows.
#include "toolkit/drag_limit.h"

#include "../platform/gestures/gesture_test_support.h"
#include "core/register_game_types.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {
namespace {

using testing_support::GestureFixture;

class DragLimitTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        register_game_types();
    }
};

TEST_F(DragLimitTest, TheBandEndsExactlyAt250) {
    struct Case {
        float finger_y;
        bool back_home;
    };
    const std::vector<Case> cases = {{250.f, true}, {250.5f, false}, {120.f, true}, {600.f, false}};
    for (const Case& c : cases) {
        const Vec2 home{375, 700};
        GameObject* piece = block("piece", home, {160, 160});
        piece->add_component<QuickDrag>();
        piece->add_component<DragLimit>();
        frame();  // DragLimit starts: it records where the layout put the piece
        const Vec2 laid_out = piece->rect().anchored_position();

        press(home);
        move(home + Vec2{0, -100});  // past the threshold: the drag is on
        move({375, c.finger_y});
        const bool at_home = piece->rect().anchored_position() == laid_out;
        EXPECT_EQ(at_home, c.back_home) << "finger at y " << c.finger_y;
        move({375, 900});
        EXPECT_NE(piece->rect().anchored_position(), laid_out) << "it follows again above the band";
        release({375, 900});
        scene.destroy(piece);
        frame();
    }
}

TEST_F(DragLimitTest, AddedAtRunTimeItStartsFromWherePieceIsThen) {
    GameObject* piece = block("piece", {200, 800}, {100, 100});
    piece->add_component<QuickDrag>();
    frame();
    piece->rect().set_anchored_position(piece->rect().anchored_position() + Vec2{50, 0});
    auto* limit = piece->add_component<DragLimit>();
    frame();
    EXPECT_EQ(limit->_initPos, piece->rect().anchored_position());
}

}  // namespace
}  // namespace wz::game
