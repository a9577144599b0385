// Level 198: no matches for the candle, but the sun shines; the magnifier focuses it on the wick.
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level198 : public ChristmasLevel<Level198> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The magnifier focuses the sun when dropped closer to its spot than this squared distance.
    static constexpr float kFocusSq = 10000;
    // The magnifier slides onto the spot as fast as a dropped thing slides home.
    static constexpr float kFocusSeconds = kSnapBackSeconds;

    Ref<GameObject> hand, fdj, lazhu, sock;  // the hand, the magnifier, the candle, the stocking
    Ref<GameObject> fdjPos;  // where the magnifier catches the sun
    Ref<GameObject> fire, guang;  // the flame and the beam of light
    Vec2 _initHandPos, _initFdjPos, _initLazhuPos, _initSockPos;

    void start() override {
        ChristmasLevel::start();
        _initHandPos = AnchoredOf(hand);
        _initFdjPos = AnchoredOf(fdj);
        _initLazhuPos = AnchoredOf(lazhu);
        _initSockPos = AnchoredOf(sock);
    }

    void onHandDragEnd() { SnapBack(hand, _initHandPos); }
    void onLazhuDragEnd() { SnapBack(lazhu, _initLazhuPos); }
    void onSockDragEnd() { SnapBack(sock, _initSockPos); }

    void onFdjDragEnd() {
        GameObject* lens = fdj.get();
        GameObject* spot = fdjPos.get();
        if (isPassed || !lens || !spot) return;
        const Vec2 to = spot->rect().anchored_position();
        if (SquaredDistance(fdj, fdjPos) >= kFocusSq) {
            SnapBack(fdj, _initFdjPos);
            return;
        }
        engine()
            ->tweens()
            .move_anchored(lens, to, kFocusSeconds)
            .on_complete([this] {
                Correct();
                for (const Ref<GameObject>* shown : {&fire, &guang})
                    if (GameObject* g = shown->get()) g->set_active(true);
            })
            .owner(this);
    }
};

void register_Level198(TypeRegistry& r) {
    register_christmas_level(r.add<Level198>("Level198"))
        .field("hand", &Level198::hand)
        .field("fdj", &Level198::fdj)
        .field("lazhu", &Level198::lazhu)
        .field("sock", &Level198::sock)
        .field("fdjPos", &Level198::fdjPos)
        .field("fire", &Level198::fire)
        .field("guang", &Level198::guang)
        .handler("onHandDragEnd", &Level198::onHandDragEnd)
        .handler("onLazhuDragEnd", &Level198::onLazhuDragEnd)
        .handler("onSockDragEnd", &Level198::onSockDragEnd)
        .handler("onFdjDragEnd", &Level198::onFdjDragEnd);
}

}  // namespace wz::game
