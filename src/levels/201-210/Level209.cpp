// Level 209: bring the plane down with the cannon and the crash wakes him; the cannon fires
// only while a finger stays down, one shell every two seconds, and it takes several hits.
#include <cmath>

#include "levels/201-210/sleeper_level.h"
#include "platform/scene/scene.h"

namespace wz::game {

class Level209 : public SleeperLevel<Level209> {
public:
    static constexpr float kShellSpeed = 700;
    static constexpr float kPlaneSpeed = 200;
    // The plane turns round past these anchored x.
    static constexpr float kTurnX = 150;
    // A shell hits when its nose (world y + kNose) is within kHitY of the plane's height and
    // its anchored x strictly within kHitHalfWidth of the plane's.
    static constexpr float kNose = 50;
    static constexpr float kHitY = 50;
    static constexpr float kHitHalfWidth = 220;
    // Each hit feeds the fire; past kBurningScale the plane smokes, past kDownScale it falls.
    static constexpr float kFireGrowth = 0.15f;
    static constexpr float kBurningScale = 0.6f;
    static constexpr float kDownScale = 1.2f;
    // A shell this far above the top of the screen is gone for good and is destroyed.
    static constexpr float kGoneAbove = 100;

    Ref<GameObject> paodan;
    float _paodanDur = 2;
    float _paodanTimer = 2;
    Ref<GameObject> _pd;
    Ref<GameObject> dapao;
    bool _isMove = false;
    Ref<GameObject> plane;
    float _planeSpd = -kPlaneSpeed;
    Ref<GameObject> fire;
    bool _isHit = false;
    Ref<GameObject> deadPlane, quanjiao, banjiao;

    void onDapaoDown() { _isMove = true; }
    void onDapaoUp() { _isMove = false; }

protected:
    void update(float dt) override {
        if (isPassed) return;
        Fly(dt);
        const Input& input = engine()->input();
        if (_isMove)
            if (GameObject* c = dapao.get()) {
                const Vec2 at = c->rect().world_position();
                c->rect().set_world_position({input.primary_position().x, at.y});
            }
        if (input.primary_held()) {
            _paodanTimer += dt;
            if (_paodanTimer > _paodanDur) Fire();
        }
        MoveShell(dt);
    }

private:
    void Fly(float dt) {
        GameObject* p = plane.get();
        if (!p) return;
        const Vec2 at = p->rect().world_position();
        p->rect().set_world_position({at.x + _planeSpd * dt, at.y});
        const float x = p->rect().anchored_position().x;
        const float facing = p->rect().local_scale().x;
        if (x < -kTurnX && facing > 0) {
            p->rect().set_local_scale({-1, 1, 1});
            _planeSpd = kPlaneSpeed;
        } else if (x > kTurnX && facing < 0) {
            p->rect().set_local_scale({1, 1, 1});
            _planeSpd = -kPlaneSpeed;
        }
    }

    // Only the last shell fired can hit, so the one before it is of no more use: it is
    // dropped here rather than left flying, and a level held down for minutes keeps one shell.
    void Fire() {
        GameObject* shell = paodan.get();
        GameObject* holder = shell && shell->parent() ? shell->parent()->parent() : nullptr;
        if (!holder) return;
        _isHit = true;
        _paodanTimer = 0;
        DropShell();
        GameObject* pd = scene()->instantiate(*shell, holder);
        pd->set_active(true);
        pd->set_as_first_sibling();
        pd->rect().set_world_position(shell->rect().world_position());
        _pd = Ref<GameObject>(pd);
    }

    void MoveShell(float dt) {
        GameObject* pd = _pd.get();
        if (!pd) return;
        const Vec2 at = pd->rect().world_position() + Vec2{0, kShellSpeed * dt};
        pd->rect().set_world_position(at);
        if (at.y > scene()->screen_size().y + kGoneAbove) {
            DropShell();
            return;
        }
        GameObject* p = plane.get();
        if (!p || !_isHit) return;
        const float px = p->rect().anchored_position().x;
        const float sx = pd->rect().anchored_position().x;
        if (std::abs(at.y + kNose - p->rect().world_position().y) >= kHitY) return;
        if (!(sx > px - kHitHalfWidth && sx < px + kHitHalfWidth)) return;
        _isHit = false;
        pd->set_active(false);
        Burn();
    }

    void Burn() {
        GameObject* f = fire.get();
        if (!f) return;
        f->set_active(true);
        const Vec3 s = f->rect().local_scale();
        f->rect().set_local_scale({s.x + kFireGrowth, s.y + kFireGrowth, s.z + kFireGrowth});
        const float grown = f->rect().local_scale().x;
        if (grown > kBurningScale && banjiao.get() && !banjiao->active_self()) {
            Show(banjiao, true);
            Show(z2, false);
        }
        if (grown > kDownScale) {
            showCorrect(0);
            Show(deadPlane, true);
            Show(quanjiao, true);
            Show(zz, false);
        }
    }

    void DropShell() {
        if (GameObject* old = _pd.get()) scene()->destroy(old);
        _pd = Ref<GameObject>();
    }
};

void register_Level209(TypeRegistry& r) {
    register_sleeper_level(r.add<Level209>("Level209"), kZz | kZ2)
        .field("paodan", &Level209::paodan)
        .field("_paodanDur", &Level209::_paodanDur)
        .field("_paodanTimer", &Level209::_paodanTimer)
        .field("dapao", &Level209::dapao)
        .field("_isMove", &Level209::_isMove)
        .field("plane", &Level209::plane)
        .field("_planeSpd", &Level209::_planeSpd)
        .field("fire", &Level209::fire)
        .field("_isHit", &Level209::_isHit)
        .field("deadPlane", &Level209::deadPlane)
        .field("quanjiao", &Level209::quanjiao)
        .field("banjiao", &Level209::banjiao)
        .handler("onDapaoDown", &Level209::onDapaoDown)
        .handler("onDapaoUp", &Level209::onDapaoUp);
}

}  // namespace wz::game
