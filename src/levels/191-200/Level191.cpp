// Level 191: one snowflake has settled among the stars; only that one is the answer.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level191 : public ChristmasLevel<Level191> {
public:
    static constexpr float kPassDelay = 1.5f;
};

void register_Level191(TypeRegistry& r) {
    register_christmas_level(r.add<Level191>("Level191"));
}

}  // namespace wz::game
