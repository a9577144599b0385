// Level 229: three darts wait under the patrolling mosquito; fire each when it is overhead.
#include "mosquito_level.h"

#include <array>
#include <cmath>

namespace wz::game {

class Level229 : public MosquitoLevel<Level229> {
public:
    // World units a flying dart climbs per second.
    static constexpr float kDartSpeed = 1000.f;
    // Above this (anchored y) a dart has missed: it is back in its place at once.
    static constexpr float kGoneY = 750.f;
    // A dart this close in height (world y, strictly) to the mosquito may hit it...
    static constexpr float kHitHeight = 50.f;
    // ...when the mosquito's x lies strictly within this of the dart's (anchored).
    static constexpr std::array<float, 3> kHalfWidths{100.f, 50.f, 100.f};

    Ref<GameObject> b1, b2, b3;
    Ref<GameObject> wenzi;
    Ref<GameObject> swz;
    Vec2 _initB1Pos, _initB2Pos, _initB3Pos;
    bool _isB1Move = false, _isB2Move = false, _isB3Move = false;

    void Init() {
        _initB1Pos = AnchoredOf(b1);
        _initB2Pos = AnchoredOf(b2);
        _initB3Pos = AnchoredOf(b3);
        Patrol(wenzi, [this] { return isPassed; }, 0.f);
    }

    void onB1Clk() { _isB1Move = true; }
    void onB2Clk() { _isB2Move = true; }
    void onB3Clk() { _isB3Move = true; }

    void update(float dt) override {
        if (isPassed) return;
        const std::array<Dart, 3> darts{Dart{&b1, &_isB1Move, _initB1Pos},
                                        Dart{&b2, &_isB2Move, _initB2Pos},
                                        Dart{&b3, &_isB3Move, _initB3Pos}};
        for (const Dart& d : darts) Fly(d, dt);
        for (const Dart& d : darts) Return(d);
        GameObject* w = wenzi.get();
        if (!w) return;
        for (size_t i = 0; i < darts.size(); ++i) {
            GameObject* dart = darts[i].dart->get();
            if (!dart) continue;
            const float dy = dart->rect().world_position().y - w->rect().world_position().y;
            const float x = dart->rect().anchored_position().x;
            const float wx = w->rect().anchored_position().x;
            if (std::fabs(dy) < kHitHeight && x > wx - kHalfWidths[i] && x < wx + kHalfWidths[i]) {
                engine()->tweens().kill_target(w);
                // The other darts would hang in the air where they were: they go home.
                for (const Dart& other : darts) Home(other);
                Kill(wenzi, swz);
                showCorrect(1);
                return;
            }
        }
    }

private:
    struct Dart {
        const Ref<GameObject>* dart;
        bool* flying;
        Vec2 home;
    };
    static void Fly(const Dart& d, float dt) {
        GameObject* g = d.dart->get();
        if (!g || !*d.flying) return;
        g->rect().set_world_position(g->rect().world_position() + Vec2{0.f, kDartSpeed * dt});
    }
    static void Return(const Dart& d) {
        GameObject* g = d.dart->get();
        if (g && *d.flying && g->rect().anchored_position().y > kGoneY) Home(d);
    }
    static void Home(const Dart& d) {
        GameObject* g = d.dart->get();
        if (!g || !*d.flying) return;
        *d.flying = false;
        g->rect().set_anchored_position(d.home);
    }
};

void register_Level229(TypeRegistry& r) {
    register_mosquito_level<Level229>(r.add<Level229>("Level229").base<LevelScript>())
        .field("b1", &Level229::b1)
        .field("b2", &Level229::b2)
        .field("b3", &Level229::b3)
        .field("wenzi", &Level229::wenzi)
        .field("swz", &Level229::swz)
        .field("_isB1Move", &Level229::_isB1Move)
        .field("_isB2Move", &Level229::_isB2Move)
        .field("_isB3Move", &Level229::_isB3Move)
        .handler("onB1Clk", &Level229::onB1Clk)
        .handler("onB2Clk", &Level229::onB2Clk)
        .handler("onB3Clk", &Level229::onB3Clk);
}

}  // namespace wz::game
