// Level 37: the number that comes after 36 is not on any button but in the level label.
#include "levels/031-040/level_label_press.h"

namespace wz::game {

class Level37 : public LevelLabelPress<Level37> {};

void register_Level37(TypeRegistry& r) {
    Level37::Register(r, "Level37");
}

}  // namespace wz::game
