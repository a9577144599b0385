// Level 225: clapping hands only chase the mosquito from one palm to the other; a plain tap on
// it is what squashes it.
#include "mosquito_level.h"

namespace wz::game {

class Level225 : public MosquitoLevel<Level225> {
public:
    static constexpr float kDodgeSeconds = 0.1f;

    Ref<GameObject> zuo, you;  // the left and the right hand
    Ref<GameObject> wenzi;
    Ref<GameObject> swz;
    Vec2 _initZuoPos, _initYouPos;
    bool _isZuo = true;
    bool _isYou = false;

    void Init() {
        _initZuoPos = AnchoredOf(zuo);
        _initYouPos = AnchoredOf(you);
    }

    void onZuoTrg() { Touch(_isZuo, true); }
    void onZuoExit() { Touch(_isZuo, false); }
    void onYouTrg() { Touch(_isYou, true); }
    void onYouExit() { Touch(_isYou, false); }

    // A hand let go while the other is not held sends the mosquito to the other palm.
    void onZuoDragEnd() { Clap(_isZuo, _isYou, zuo, you, _initZuoPos); }
    void onYouDragEnd() { Clap(_isYou, _isZuo, you, zuo, _initYouPos); }

    void onWzClk() {
        if (isPassed) return;
        Kill(wenzi, swz);
        showCorrect(1);
    }

private:
    void Touch(bool& flag, bool on) {
        if (!isPassed) flag = on;
    }
    void Clap(bool& mine, bool other_held, const Ref<GameObject>& hand,
              const Ref<GameObject>& other, Vec2 home) {
        if (isPassed) return;
        mine = false;
        if (other_held) return;
        if (GameObject* w = wenzi.get())
            engine()->tweens().move_anchored(w, AnchoredOf(other), kDodgeSeconds).owner(this);
        SnapBack(hand, home);
    }
};

void register_Level225(TypeRegistry& r) {
    register_mosquito_level<Level225>(r.add<Level225>("Level225").base<LevelScript>())
        .field("zuo", &Level225::zuo)
        .field("you", &Level225::you)
        .field("wenzi", &Level225::wenzi)
        .field("swz", &Level225::swz)
        .field("_isZuo", &Level225::_isZuo)
        .field("_isYou", &Level225::_isYou)
        .handler("onZuoTrg", &Level225::onZuoTrg)
        .handler("onZuoExit", &Level225::onZuoExit)
        .handler("onYouTrg", &Level225::onYouTrg)
        .handler("onYouExit", &Level225::onYouExit)
        .handler("onZuoDragEnd", &Level225::onZuoDragEnd)
        .handler("onYouDragEnd", &Level225::onYouDragEnd)
        .handler("onWzClk", &Level225::onWzClk);
}

}  // namespace wz::game
