// Level 68: the calendar says the last day of 2018 and the clock strikes midnight: it is 2019
// now. The keypad has no OK key: the key pressed after the fourth digit tries the year.
#include "toolkit/code_keypad.h"

namespace wz::game {

class Level68 : public CodeKeypadLevel<Level68> {
public:
    Level68() { answer = "2019"; }
};

void register_Level68(TypeRegistry& r) {
    auto type = r.add<Level68>("Level68");
    register_code_keypad<Level68>(type.base<LevelScript>());
}

}  // namespace wz::game
