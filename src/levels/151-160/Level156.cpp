// Level 156: the safe has three buttons and opens only while all three are held down together.
#include "levels/151-160/hands_on_level.h"

namespace wz::game {

class Level156 : public ComponentOf<Level156, TriplePressLevel> {
public:
    Vec3 _initAaPos, _initBbPos, _initCcPos;

protected:
    void on_enable() override {
        TriplePressLevel::on_enable();
        _initAaPos = AnchoredOf(aa);
        _initBbPos = AnchoredOf(bb);
        _initCcPos = AnchoredOf(cc);
    }
};

void register_Level156(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level156>("Level156")
        .base<TriplePressLevel>()
        .field("_initAaPos", &Level156::_initAaPos)
        .field("_initBbPos", &Level156::_initBbPos)
        .field("_initCcPos", &Level156::_initCcPos);
}

}  // namespace wz::game
