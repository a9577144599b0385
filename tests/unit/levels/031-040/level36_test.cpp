// Level 36's corner test against its own layout: strict at both edges, and the board's empty
// corner is where the test says the corner is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/level_script.h"
#include "core/register_game_types.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace wz::game {
namespace {

// Drops Level 36's piece at chosen points and asks the level's script whether each one solves the
// level. SetUp loads the real layout under a screen-sized parent, looks up the script, piece and
// board, and steps one frame so the script has started. Each test then goes through passes_at,
// which moves the piece, calls the drag-end handler and reads isPassed.
constexpr float kFrame = 1.f / 60;
// The piece's own size in the layout; its pivot is its middle.
constexpr Vec2 kPieceHalf{110, 60};

class Level36Corner : public ::testing::Test {
protected:
    void SetUp() override {
        register_game_types();
        GameObject* screen = engine_.scene().create("Screen", engine_.scene().root());
        screen->rect().set_anchors({0, 0}, {1, 1});
        screen->rect().set_size_delta({0, 0});
        LayoutResult r = LayoutLoader().load_file(
            std::string(WIZZLE_SOURCE_DIR) + "/content/levels/Level-36.json", screen);
        ASSERT_TRUE(r.ok()) << r.error_text();
        root_ = r.root;
        type_ = TypeRegistry::instance().find("Level36");
        ASSERT_NE(type_, nullptr);
        script_ = dynamic_cast<LevelScript*>(root_->get_component(*type_));
        ASSERT_NE(script_, nullptr);
        piece_ = root_->find("trapezoid");
        board_ = root_->find("board");
        ASSERT_NE(piece_, nullptr);
        ASSERT_NE(board_, nullptr);
        engine_.step(kFrame);  // start
    }

    // Drops the piece at `anchored` as the end of a drag would.
    bool passes_at(Vec2 anchored) {
        piece_->rect().set_anchored_position(anchored);
        type_->handler("OnDragEnd")->call(*script_, Value{});
        return script_->isPassed;
    }

    Engine engine_;
    GameObject* root_ = nullptr;
    const TypeInfo* type_ = nullptr;
    LevelScript* script_ = nullptr;
    GameObject* piece_ = nullptr;
    GameObject* board_ = nullptr;
};

struct Drop {
    Vec2 at;
    bool passes;
};

// gtest finds this by argument-dependent lookup to print a failing parameter, so it must stay in
// Drop's namespace.
void PrintTo(const Drop& d, std::ostream* os) {
    *os << "(" << d.at.x << ", " << d.at.y << ") " << (d.passes ? "passes" : "stays");
}

// Level36Corner already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class Level36Edges : public Level36Corner, public ::testing::WithParamInterface<Drop> {};

TEST_P(Level36Edges, BothBoundsAreStrict) {
    EXPECT_EQ(passes_at(GetParam().at), GetParam().passes);
}

// A pass needs x below -350 and y above -442. The first three drops sit exactly on one edge or
// both and fail; the last is half a unit inside each.
INSTANTIATE_TEST_SUITE_P(Drops, Level36Edges,
                         ::testing::Values(Drop{{-350, -400}, false}, Drop{{-400, -442}, false},
                                           Drop{{-350, -442}, false},
                                           Drop{{-350.5f, -441.5f}, true}));

TEST_F(Level36Corner, ThePieceStartsOutsideTheCorner) {
    EXPECT_FALSE(passes_at(piece_->rect().anchored_position()));
}

TEST_F(Level36Corner, TheBoardsEmptyCornerPassesAndItsMiddleDoesNot) {
    const Rect b = board_->rect().world_bounds();
    // The top left corner, y growing upward: the middle of the piece goes 110 in from the left
    // edge and 60 down from the top, so its sides touch the board's.
    const Vec2 notch{b.x + kPieceHalf.x, b.y + b.h - kPieceHalf.y};
    // The middle is tried before the corner, so a pass from the corner cannot colour this result.
    // Setting the world position and reading back the anchored one converts between the two.
    piece_->rect().set_world_position({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_FALSE(passes_at(piece_->rect().anchored_position()));
    piece_->rect().set_world_position(notch);
    EXPECT_TRUE(passes_at(piece_->rect().anchored_position()));
}

}  // namespace
}  // namespace wz::game
