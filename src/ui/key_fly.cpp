// KeyFly, KeyPool and CoinTween: the keys that fly to the key balance when a pack pays out.
#include "ui/key_fly.h"

#include <algorithm>

#include "core/event_center.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Animates keys from the place they were earned to the key balance, without touching the balance
// itself. A KeysFly broadcast reaches the listening KeyFly objects; one whose pack matches and
// whose ends are both on screen passes the two positions to KeyPool. The pool sends out its
// CoinTween children, each with its own random bend. A coin moves itself in update, reports back
// through its callback on landing, then fades and switches itself off for reuse.
constexpr const char* kMidName = "Mid";
// How far a flight's bend may stray from "Mid", each way, in screen pixels.
constexpr float kBendSpread = 500;
// The integer twin of the spread, for the vertical draw in whole pixels. Change both together to
// keep the spread equal each way.
constexpr int kBendSpreadInt = 500;
// Each later sibling flies this much faster than the first: sibling k takes 1 / (1 + 0.1k) s.
constexpr float kSpeedStep = 0.1f;
constexpr float kLandScale = 2;
constexpr float kLandSeconds = 0.3f;
constexpr Color kFlyingColor{1, 1, 1, 1};
// The same white with zero alpha, so the landing tween changes only the opacity.
constexpr Color kLandedColor{1, 1, 1, 0};

}  // namespace

void KeyFly::start() {
    EventCenter::AddListener(EventCenterType::KeysFly,
                             CallBack<std::string>::of(this, &KeyFly::KeysFly));
    // Remembers that the listener was really added: an object destroyed before its start has
    // nothing to remove.
    listening_ = true;
}

void KeyFly::on_destroy() {
    // The event's entry may be gone already when this object is destroyed, so it is checked before
    // the removal.
    if (!listening_ || !EventCenter::HasEntry(EventCenterType::KeysFly)) return;
    EventCenter::RemoveListener(EventCenterType::KeysFly,
                                CallBack<std::string>::of(this, &KeyFly::KeysFly));
}

void KeyFly::KeysFly(std::string packId) {
    Log::info("==checkFly");
    // The broadcast carries only a pack name, so each listener filters for itself: "bonus_keys"
    // passes only where `itemId` is "bonus_keys".
    if (packId != itemId) return;
    Log::info("===Fly");
    // Several places pay the same pack; keys fly only from the one the player is looking at.
    const GameObject* from = origin.get();
    const GameObject* to = target.get();
    // A part layout cannot name the shell's key button; keys then land on the balance.
    if (!to)
        if (UIManager* ui = UIManager::instance.get()) to = object_of(ui->keyButton);
    if (!from || !to || !from->active_in_hierarchy() || !to->active_in_hierarchy()) return;
    if (KeyPool* pool = KeyPool::Instance.get())
        pool->Show(from->rect().world_position(), to->rect().world_position(), KeyNumber, flyNumber,
                   nullptr);
}

void KeyPool::awake() {
    SingletonBehaviour<KeyPool>::awake();
    coins.clear();
    for (CoinTween* c : game_object()->get_components_in_children<CoinTween>(true))
        coins.push_back(c);
    // A child named "Mid" replaces whatever the `midTrans` field held; without one the field's
    // value stays.
    if (GameObject* mid = game_object()->find(kMidName)) midTrans = mid;
}

void KeyPool::Show(Vec2 pos, Vec2 targetPos, int coin, int flyNum,
                   std::function<void()> returnAction) {
    this->returnAction = std::move(returnAction);
    // The count and the action belong to the pool, not to one flight, so a new Show starts the
    // count again and replaces the earlier action.
    completeCount = 0;
    if (flyNum > int(coins.size())) {
        Log::warning("KeyPool: " + std::to_string(flyNum) + " keys asked to fly, only " +
                     std::to_string(coins.size()) + " in the pool");
        // With 8 coins and 12 asked for, 8 fly. The lowered number also goes into the callbacks,
        // because a count waiting for 12 would never finish.
        flyNum = int(coins.size());
    }
    const GameObject* mid = midTrans.get();
    const Vec2 centre = mid ? mid->rect().world_position() : game_object()->rect().world_position();
    Random& random = engine()->services().random;
    // The pool is looked up again through this reference at each landing, as it may be gone by
    // then.
    Ref<KeyPool> self(this);
    for (int i = 0; i < flyNum; ++i) {
        CoinTween* c = coins[size_t(i)].get();
        if (!c) continue;
        const float dx = random.range(-kBendSpread, kBendSpread);
        const float dy = float(random.range(-kBendSpreadInt, kBendSpreadInt));
        c->Move(pos, centre + Vec2{dx, dy}, targetPos, [self, flyNum] {
            if (KeyPool* p = self.get()) p->TweenComplete(flyNum);
        });
    }
}

void KeyPool::TweenComplete(int flyNum) {
    ++completeCount;
    if (completeCount == flyNum && returnAction) {
        // Runs a copy, because the action may call Show, which replaces the member while it would
        // still be running.
        auto action = returnAction;
        action();
    }
}

// The bend pulls the curve without lying on it: at t = 0.5 the point is a quarter start, half
// center and a quarter end.
Vec2 CoinTween::GetBezierPos(float t, Vec2 start, Vec2 center, Vec2 end) {
    const float u = 1 - t;
    return start * (u * u) + center * (2 * t * u) + end * (t * t);
}

void CoinTween::awake() {
    TakePlace();
}

// Read again on each Move, so the speed follows the coin's current place among its siblings.
void CoinTween::TakePlace() {
    index = game_object()->sibling_index();
    image = game_object()->get_component<Image>();
}

void CoinTween::Move(Vec2 startPos, Vec2 endPos, Vec2 targetPos,
                     std::function<void()> returnAction) {
    GameObject& coin = *game_object();
    // Stops a swell left over from the last landing. The image's fade is stopped below for a
    // stronger reason: its completion would switch the coin off in mid-flight.
    if (engine()) engine()->tweens().kill_target(&coin);
    coin.set_active(true);
    TakePlace();
    if (Image* i = image.get()) {
        if (engine()) engine()->tweens().kill_target(i);
        i->color = kFlyingColor;
    }
    coin.rect().set_local_scale({1, 1, 1});
    this->startPos = startPos;
    // Despite its name this is the bend of the curve; the flight ends at `targetPos`.
    this->endPos = endPos;
    this->targetPos = targetPos;
    this->returnAction = std::move(returnAction);
    coin.rect().set_world_position(startPos);
    // Zero is what sets update going; at 1 the coin rests.
    timer = 0;
}

void CoinTween::update(float dt) {
    if (timer == 1) return;
    // Placed before the step, so the frame shows the previous frame's point of the curve.
    rect_transform().set_world_position(GetBezierPos(timer, startPos, endPos, targetPos));
    // A coin at index 5 runs at 1.5 times the speed, so a 0.02 s frame adds 0.03. The clamp
    // returns exactly 1 at the end, which makes the equality tests reliable.
    timer = std::clamp(timer + dt * (1 + kSpeedStep * float(index)), 0.f, 1.f);
    if (timer == 1) Land();
}

void CoinTween::Land() {
    // The landing is reported before the swell and fade, so the pool's action doesn't wait for
    // them.
    if (returnAction) {
        auto action = returnAction;
        action();
    }
    TweenManager& tweens = engine()->tweens();
    tweens.scale(game_object(), kLandScale, kLandSeconds).owner(this);
    Ref<GameObject> coin(game_object());
    // The fade's completion switches the coin off. Without an image there is no fade to wait for,
    // so the coin goes at once.
    if (Image* i = image.get())
        tweens.color(i, kLandedColor, kLandSeconds).owner(this).on_complete([coin] {
            if (GameObject* c = coin.get()) c->set_active(false);
        });
    else
        game_object()->set_active(false);
}

void register_key_fly_types(TypeRegistry& r) {
    r.add<KeyFly>("KeyFly")
        .field("itemId", &KeyFly::itemId)
        .field("flyNumber", &KeyFly::flyNumber)
        .field("KeyNumber", &KeyFly::KeyNumber)
        .field("button", &KeyFly::button)
        .field("origin", &KeyFly::origin)
        .field("target", &KeyFly::target)
        .handler("KeysFly", &KeyFly::KeysFly);
    r.add<KeyPool>("KeyPool").field("midTrans", &KeyPool::midTrans);
    r.add<CoinTween>("CoinTween");
}

}  // namespace wz::game
