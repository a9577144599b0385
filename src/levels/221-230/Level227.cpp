// Level 227: the room is dark and the swatter swings at nothing; switch the light on first.
#include "mosquito_level.h"

#include <string>

#include "platform/base/log.h"

namespace wz::game {

class Level227 : public MosquitoLevel<Level227> {
public:
    // Squared anchored distance from the mosquito, strictly under which the swatter hits.
    static constexpr float kHitDistanceSq = 2000.f;
    static constexpr float kHoldSeconds = 0.4f;
    static constexpr float kHitLookSeconds = 1.f;

    Ref<GameObject> pz;  // the swatter
    Ref<GameObject> wenzi;
    Ref<GameObject> hong;  // the room lit
    Ref<GameObject> jiao;  // the swat landing
    Ref<GameObject> swz;
    bool _isOpen = false;
    Vec2 _initPzPos;

    void Init() { _initPzPos = AnchoredOf(pz); }

    void onSwithClk() {
        _isOpen = true;
        Show(hong, true);
    }

    void onPzDragEnd() {
        if (isPassed) return;
        if (!_isOpen) {
            SnapBack(pz, _initPzPos);
            return;
        }
        const float d = SquaredDistance(pz, wenzi);
        Log::info("swatter to mosquito, squared: " + std::to_string(d));
        if (d >= kHitDistanceSq) {
            SnapBack(pz, _initPzPos);
            return;
        }
        SnapBack(pz, _initPzPos, {}, kHoldSeconds);
        Show(jiao, true);
        After(kHitLookSeconds, [this] {
            Show(jiao, false);
            Show(swz, true);
            showCorrect(1);
        });
    }
};

void register_Level227(TypeRegistry& r) {
    register_mosquito_level<Level227>(r.add<Level227>("Level227").base<LevelScript>())
        .field("pz", &Level227::pz)
        .field("wenzi", &Level227::wenzi)
        .field("hong", &Level227::hong)
        .field("jiao", &Level227::jiao)
        .field("swz", &Level227::swz)
        .field("_isOpen", &Level227::_isOpen)
        .handler("onSwithClk", &Level227::onSwithClk)
        .handler("onPzDragEnd", &Level227::onPzDragEnd);
}

}  // namespace wz::game
