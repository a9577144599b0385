// Level 52: the safe's code is the time on the wall clock. The keypad has no OK key: the key
// pressed after the fourth digit tries the code.
#include "toolkit/code_keypad.h"

namespace wz::game {

class Level52 : public CodeKeypadLevel<Level52> {
public:
    Level52() { answer = "3907"; }
};

void register_Level52(TypeRegistry& r) {
    auto type = r.add<Level52>("Level52");
    register_code_keypad<Level52>(type.base<LevelScript>());
}

}  // namespace wz::game
