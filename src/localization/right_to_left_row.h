// A row of things read in order (a count and its total, a caption over its bar, the days of
// the calendar) that Arabic reads from the right: the row lays itself out mirrored. Its
// children are placed from the row's centre, as a row's are.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

#include <unordered_map>

namespace wz::game {

class RightToLeftRow : public ComponentOf<RightToLeftRow> {
protected:
    // Checked every frame, as the language may be set after the row starts: in Arabic each
    // child's x is mirrored about the row's centre, a bar under the row fills from the right,
    // and a label the Arabic mirror does not turn swaps left and right alignment. Other
    // languages get the row back as laid out.
    // While mirrored, a child found back at its laid-out place (a button that returns to its
    // place whenever it is shown) is mirrored again.
    void update(float dt) override;

private:
    bool mirrored_ = false;
    // Each child's x as laid out, from the moment the row mirrored.
    std::unordered_map<const GameObject*, float> laid_out_x_;
};

void register_right_to_left_row_type(TypeRegistry& registry);

}  // namespace wz::game
