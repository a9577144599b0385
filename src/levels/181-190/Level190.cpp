// Level 190: three Advent candles lit together; the one blown out first has burned the least.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level190 : public ChristmasLevel<Level190> {
public:
    static constexpr float kPassDelay = 1.5f;
};

void register_Level190(TypeRegistry& r) {
    register_christmas_level(r.add<Level190>("Level190"));
}

}  // namespace wz::game
