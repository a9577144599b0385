// Level 223: the mosquito shrugs off one puff of spray; it takes four, chasing it round the room.
#include "mosquito_level.h"

#include <array>

namespace wz::game {

// Runs a four-stage chase in which the can must be dropped near a different target each time. A
// hit slides the can to that stage's mark, shows the puff, then leaves the mark visible and sends
// the mosquito to the next mark. The can then goes home, and only there does the stage advance and
// the can become usable again. The fourth hit wins instead. Each step starts from the previous
// one's completion callback, so the order holds whatever the durations.
class Level223 : public MosquitoLevel<Level223> {
public:
    // Sizes both arrays in onPwDragEnd and decides which puff wins, so another stage also needs
    // its own mark and target fields.
    static constexpr int kSprays = 4;
    // Squared anchored distance from the stage's target, strictly under which the can sprays.
    static constexpr float kSprayReachSq = 20000.f;
    static constexpr float kToSpotSeconds = 0.1f;
    static constexpr float kPuffSeconds = 0.3f;
    static constexpr float kMosquitoFleeSeconds = 0.2f;

    Ref<GameObject> pw;   // the spray can
    Ref<GameObject> pwt;  // its puff
    Ref<GameObject> p1, p2, p3, p4;
    Ref<GameObject> pos1, pos2, pos3, pos4;
    Ref<GameObject> wenzi;
    Ref<GameObject> pz, zz;  // the swatter and the newspaper: they only slide home
    int _posNum = 0;
    bool _isPw = true;
    Vec2 _initPzPos, _initZzPos, _initPwPos;

    // Must run before the first drag ends, because the snap-backs return to the positions recorded
    // here.
    void Init() {
        _initPzPos = AnchoredOf(pz);
        _initZzPos = AnchoredOf(zz);
        _initPwPos = AnchoredOf(pw);
    }

    void onPzDragEnd() { SnapBack(pz, _initPzPos); }
    void onZzDragEnd() { SnapBack(zz, _initZzPos); }

    void onPwDragEnd() {
        // The stage is range-checked because it indexes both arrays below.
        if (isPassed || !_isPw || _posNum < 0 || _posNum >= kSprays) return;
        SetCanTaps(false);
        const int k = _posNum;
        const std::array<const Ref<GameObject>*, kSprays> marks{&p1, &p2, &p3, &p4};
        const std::array<const Ref<GameObject>*, kSprays> targets{&pos1, &pos2, &pos3, &pos4};
        // The bound itself misses: offsets of 100 and 100 give 20000 and send the can home, while
        // 100 and 99 give 19801 and spray.
        if (SquaredDistance(pw, *targets[size_t(k)]) >= kSprayReachSq) {
            SnapBack(pw, _initPwPos, [this] { SetCanTaps(true); });
            return;
        }
        _isPw = false;
        GameObject* can = pw.get();
        if (!can) return;
        Ref<GameObject> mark = *marks[size_t(k)];
        // At k = 3 there is no fifth mark to read, so next stays empty; Puffed returns on the last
        // stage before using it.
        Ref<GameObject> next = k + 1 < kSprays ? *marks[size_t(k + 1)] : Ref<GameObject>{};
        engine()->tweens().move_anchored(can, AnchoredOf(mark), kToSpotSeconds).owner(this).on_complete(
            [this, k, mark, next] {
                Show(pwt, true);
                After(kPuffSeconds, [this, k, mark, next] { Puffed(k, mark, next); });
            });
    }

private:
    void Puffed(int k, const Ref<GameObject>& mark, const Ref<GameObject>& next) {
        Show(pwt, false);
        Show(mark, true);
        // Here the can goes home without being re-armed, so no further spray can start.
        if (k + 1 == kSprays) {
            showCorrect(1);
            SnapBack(pw, _initPwPos);
            return;
        }
        GameObject* w = wenzi.get();
        if (!w) return;
        engine()->tweens().move_anchored(w, AnchoredOf(next), kMosquitoFleeSeconds).owner(this).on_complete(
            [this, k] {
                SnapBack(pw, _initPwPos, [this, k] {
                    // Advancing only once the can is home keeps a drop from being judged against
                    // the next target mid-sequence.
                    _posNum = k + 1;
                    _isPw = true;
                    SetCanTaps(true);
                });
            });
    }

    // While it sprays, the can cannot be picked up again.
    void SetCanTaps(bool on) {
        if (GameObject* can = pw.get())
            if (Image* image = can->get_component<Image>()) image->raycast_target = on;
    }
};

void register_Level223(TypeRegistry& r) {
    register_mosquito_level<Level223>(r.add<Level223>("Level223").base<LevelScript>())
        .field("pw", &Level223::pw)
        .field("pwt", &Level223::pwt)
        .field("p1", &Level223::p1)
        .field("p2", &Level223::p2)
        .field("p3", &Level223::p3)
        .field("p4", &Level223::p4)
        .field("pos1", &Level223::pos1)
        .field("pos2", &Level223::pos2)
        .field("pos3", &Level223::pos3)
        .field("pos4", &Level223::pos4)
        .field("wenzi", &Level223::wenzi)
        .field("pz", &Level223::pz)
        .field("zz", &Level223::zz)
        .field("_posNum", &Level223::_posNum)
        .field("_isPw", &Level223::_isPw)
        .handler("onPzDragEnd", &Level223::onPzDragEnd)
        .handler("onZzDragEnd", &Level223::onZzDragEnd)
        .handler("onPwDragEnd", &Level223::onPwDragEnd);
}

}  // namespace wz::game
