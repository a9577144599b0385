// Level 33: no 33 among the pictures; the real one is in the level label at the top.
#include "levels/031-040/level_label_press.h"

namespace wz::game {

class Level33 : public LevelLabelPress<Level33> {};

void register_Level33(TypeRegistry& r) {
    Level33::Register(r, "Level33");
}

}  // namespace wz::game
