// Level 221: the mosquito darts away from every touch, each flight a little slower, until it is
// too tired to get away.
#include "mosquito_level.h"

#include <vector>

namespace wz::game {

class Level221 : public MosquitoLevel<Level221> {
public:
    // Each accepted touch slows the next flight by this much; the flight that would last
    // longer than kCaughtSeconds is never flown: the mosquito is caught instead. Kept in single
    // precision as the player's count depends on it: 0.2 plus thirteen steps is 1.5000002.
    static constexpr float kFirstFlightSeconds = 0.2f;
    static constexpr float kSlowerSeconds = 0.1f;
    static constexpr float kCaughtSeconds = 1.5f;

    Ref<GameObject> wenzi;
    Ref<GameObject> swenzi;
    std::vector<Ref<GameObject>> poses;
    int _num = 0;
    float _dur = kFirstFlightSeconds;
    bool _isMove = false;

    // Touches while it flies are not felt, and do not count.
    void onWzTrg() {
        if (isPassed || _isMove) return;
        ++_num;
        _dur += kSlowerSeconds;
        if (_dur > kCaughtSeconds) {
            Kill(wenzi, swenzi);
            showCorrect(1);
            return;
        }
        GameObject* w = wenzi.get();
        if (!w || poses.empty()) return;
        _isMove = true;
        const Vec2 to = AnchoredOf(poses[size_t(_num) % poses.size()]);
        engine()->tweens().move_anchored(w, to, _dur).owner(this).on_complete([this] {
            _isMove = false;
        });
    }
};

void register_Level221(TypeRegistry& r) {
    register_mosquito_level<Level221>(r.add<Level221>("Level221").base<LevelScript>())
        .field("wenzi", &Level221::wenzi)
        .field("swenzi", &Level221::swenzi)
        .field("poses", &Level221::poses)
        .field("_num", &Level221::_num)
        .field("_dur", &Level221::_dur)
        .field("_isMove", &Level221::_isMove)
        .handler("onWzTrg", &Level221::onWzTrg);
}

}  // namespace wz::game
