// Level 210: the cannon is useless until the burning match is put to its fuse; the bang wakes
// him.
#include "core/game_hooks.h"
#include "levels/201-210/sleeper_level.h"

namespace wz::game {

class Level210 : public SleeperLevel<Level210> {
public:
    static constexpr float kWakeDelay = 1;
    // The match lights the fuse when dropped with anchored x below kFuseX and y below kFuseY.
    static constexpr float kFuseX = -110;
    static constexpr float kFuseY = -250;
    static constexpr Vec2 kFuseEnd{-247, -259};
    static constexpr float kBurnSeconds = 3;
    static constexpr Vec2 kBallEnd{-103, 24};
    static constexpr float kFlightSeconds = 1;
    static constexpr float kBangSeconds = 0.1f;
    static constexpr float kSmokeClears = 1;

    Ref<GameObject> shit, sd, dapao, fire;
    Ref<GameObject> yin;
    Ref<GameObject> paodan;
    Ref<GameObject> zha;
    Ref<GameObject> sxx;
    Vec2 _initShitPos{}, _initSdPos{}, _initDpPos{}, _initFirePos{};

    void start() override {
        SleeperLevel::start();
        _init();
    }
    void _init() {
        _initShitPos = AnchoredOf(shit);
        _initSdPos = AnchoredOf(sd);
        _initDpPos = AnchoredOf(dapao);
        _initFirePos = AnchoredOf(fire);
    }

    void onShitDragEnd() { SnapBack(shit, _initShitPos); }
    void onSdDragEnd() { SnapBack(sd, _initSdPos); }
    void onDapaoDragEnd() { SnapBack(dapao, _initDpPos); }
    void onFireDragEnd() {
        GameObject* f = fire.get();
        GameObject* fuse = yin.get();
        if (!f || !fuse) return;
        const Vec2 at = f->rect().anchored_position();
        if (!(at.x < kFuseX && at.y < kFuseY)) {
            SnapBack(fire, _initFirePos);
            return;
        }
        // Once the fuse burns, back stays in the level until the bang; the shell gives it
        // back when any level is made, so leaving by skip meanwhile does not lose it.
        if (const auto& lock = game_hooks().set_can_back) lock(false);
        f->set_active(false);
        if (GameObject* spark = fuse->child(0)) spark->set_active(true);
        engine()
            ->tweens()
            .move_anchored(fuse, kFuseEnd, kBurnSeconds)
            .on_complete([this] { Launch(); })
            .owner(this);
    }

private:
    void Launch() {
        Show(yin, false);
        GameObject* ball = paodan.get();
        if (!ball) return;
        ball->set_active(true);
        engine()
            ->tweens()
            .move_anchored(ball, kBallEnd, kFlightSeconds)
            .on_complete([this] { Bang(); })
            .owner(this);
    }
    void Bang() {
        Show(paodan, false);
        GameObject* boom = zha.get();
        if (!boom) return;
        engine()
            ->tweens()
            .scale(boom, 1.f, kBangSeconds)
            .on_complete([this] {
                showCorrect(kWakeDelay);
                After(kSmokeClears, [this] {
                    Show(zha, false);
                    Show(sxx, true);
                    Show(zz, false);
                });
            })
            .owner(this);
    }
};

void register_Level210(TypeRegistry& r) {
    register_sleeper_level(r.add<Level210>("Level210"), kZz)
        .field("shit", &Level210::shit)
        .field("sd", &Level210::sd)
        .field("dapao", &Level210::dapao)
        .field("fire", &Level210::fire)
        .field("yin", &Level210::yin)
        .field("paodan", &Level210::paodan)
        .field("zha", &Level210::zha)
        .field("sxx", &Level210::sxx)
        .handler("_init", &Level210::_init)
        .handler("onShitDragEnd", &Level210::onShitDragEnd)
        .handler("onSdDragEnd", &Level210::onSdDragEnd)
        .handler("onDapaoDragEnd", &Level210::onDapaoDragEnd)
        .handler("onFireDragEnd", &Level210::onFireDragEnd);
}

}  // namespace wz::game
