// Level 226: the mosquito dodges every swat while it is hungry; hold out an arm and let it bite,
// and it sits still long enough to be squashed.
#include "mosquito_level.h"

namespace wz::game {

class Level226 : public MosquitoLevel<Level226> {
public:
    // Seconds of contact with the arm, added up over every press, after which it bites.
    static constexpr float kBiteSeconds = 3.f;
    static constexpr float kToBiteSeconds = 1.f;
    static constexpr float kDodgeX = 175.f;
    static constexpr float kDodgeSeconds = 0.3f;

    Ref<GameObject> wenzi;
    Ref<GameObject> swz;
    Ref<GameObject> dz, xdz;  // the arm, and the arm bitten
    Ref<GameObject> tar;      // the bite spot
    bool _isDz = false;
    bool _isXixue = false;
    bool _isA = true;
    float _timer = 0.f;

    void onDzTrg() { _isDz = true; }
    void onDzExit() { _isDz = false; }

    void update(float dt) override {
        if (isPassed || !_isDz) return;
        _timer += dt;
        if (_timer <= kBiteSeconds) return;
        _isDz = false;
        Show(xdz, true);
        Show(dz, false);
        _isXixue = true;
        if (GameObject* w = wenzi.get())
            engine()->tweens().move_anchored(w, AnchoredOf(tar), kToBiteSeconds).owner(this);
    }

    void onWzClk() {
        if (isPassed) return;
        if (_isXixue) {
            Kill(wenzi, swz);
            showCorrect(1);
            return;
        }
        GameObject* w = wenzi.get();
        if (!w) return;
        TweenManager& tweens = engine()->tweens();
        tweens.scale_x(w, _isA ? 1.f : -1.f, 0.f).owner(this);
        tweens.move_anchored_x(w, _isA ? kDodgeX : -kDodgeX, kDodgeSeconds).owner(this).on_complete(
            [this] { _isA = !_isA; });
    }
};

void register_Level226(TypeRegistry& r) {
    register_mosquito_level<Level226>(r.add<Level226>("Level226").base<LevelScript>())
        .field("wenzi", &Level226::wenzi)
        .field("swz", &Level226::swz)
        .field("dz", &Level226::dz)
        .field("xdz", &Level226::xdz)
        .field("tar", &Level226::tar)
        .field("_isDz", &Level226::_isDz)
        .field("_isXixue", &Level226::_isXixue)
        .field("_isA", &Level226::_isA)
        .field("_timer", &Level226::_timer)
        .handler("onDzTrg", &Level226::onDzTrg)
        .handler("onDzExit", &Level226::onDzExit)
        .handler("onWzClk", &Level226::onWzClk);
}

}  // namespace wz::game
