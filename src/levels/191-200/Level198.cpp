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
    static constexpr float kSnapSeconds = 0.1f;

    Ref<GameObject> hand, fdj, lazhu, sock;  // the hand, the magnifier, the candle, the stocking
    Ref<GameObject> fdjPos;  // where the magnifier catches the sun
    Ref<GameObject> fire, guang;  // the flame and the beam of light
    Vec2 _initHandPos, _initFdjPos, _initLazhuPos, _initSockPos;

    void start() override {
        ChristmasLevel::start();
        record(hand, _initHandPos);
        record(fdj, _initFdjPos);
        record(lazhu, _initLazhuPos);
        record(sock, _initSockPos);
    }

    void onHandDragEnd() { snap_back(hand.get(), _initHandPos); }
    void onLazhuDragEnd() { snap_back(lazhu.get(), _initLazhuPos); }
    void onSockDragEnd() { snap_back(sock.get(), _initSockPos); }

    void onFdjDragEnd() {
        GameObject* lens = fdj.get();
        GameObject* spot = fdjPos.get();
        if (isPassed || !lens || !spot) return;
        const Vec2 to = spot->rect().anchored_position();
        if ((lens->rect().anchored_position() - to).sqr_length() >= kFocusSq) {
            snap_back(lens, _initFdjPos);
            return;
        }
        engine()
            ->tweens()
            .move_anchored(lens, to, kSnapSeconds)
            .on_complete([this] {
                Correct();
                for (const Ref<GameObject>* shown : {&fire, &guang})
                    if (GameObject* g = shown->get()) g->set_active(true);
            })
            .owner(this);
    }

private:
    static void record(const Ref<GameObject>& g, Vec2& at) {
        if (const GameObject* o = g.get()) at = o->rect().anchored_position();
    }
    void snap_back(GameObject* g, Vec2 home) {
        if (g) engine()->tweens().move_anchored(g, home, kSnapSeconds).owner(this);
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
