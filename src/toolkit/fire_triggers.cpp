// FireTrigger1–3: one contact handler, three sets of rules.
#include "toolkit/fire_triggers.h"

#include "core/event_center.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/scene/game_object.h"

namespace wz::game {

namespace {

// Turns trigger contacts into two effects: a tween of the stream's x scale and StayTarget or
// ExitTarget broadcasts. The enter, stay and exit handlers are written once on the base and ask
// the virtual rules() which parts apply, so each derived class only returns its constant table.
// All scaling goes through scale_line, which keeps one tween handle per component.
constexpr float kFastCut = 0.1f;
constexpr float kSlowCut = 0.2f;
constexpr float kRestoreSeconds = 0.2f;
// FireTrigger3's stream overshoots its rest length when it comes free.
constexpr float kOvershootScale = 1.2f;

constexpr FireTriggerRules kRules1{.on_enter = true, .block_stay_seconds = kFastCut};
// on_enter stays false, so entering is silent here and StayTarget comes from the stay handler
// instead.
constexpr FireTriggerRules kRules2{.block_stay_seconds = kSlowCut, .target_stay = true};
constexpr FireTriggerRules kRules3{
    .on_enter = true, .block_stay_seconds = kFastCut, .exit_scale = kOvershootScale};

// A collider without a game object matches no tag.
bool tagged(const Collider2D& other, const char* tag) {
    const GameObject* o = other.game_object();
    return o && o->tag() == tag;
}

}  // namespace

const FireTriggerRules& FireTrigger1::rules() const {
    return kRules1;
}
const FireTriggerRules& FireTrigger2::rules() const {
    return kRules2;
}
const FireTriggerRules& FireTrigger3::rules() const {
    return kRules3;
}

void FireTrigger::on_trigger_enter(Collider2D& other) {
    if (!rules().on_enter) return;
    Log::info(kContactLog);
    if (tagged(other, kTargetTag)) EventCenter::Broadcast(EventCenterType::StayTarget);
}

void FireTrigger::on_trigger_stay(Collider2D& other) {
    const FireTriggerRules& r = rules();
    // With kRules1 a "Block" contact takes the stream to 0.85 over 0.1 seconds; with kRules2 it
    // takes 0.2.
    if (tagged(other, kBlockTag)) scale_line(kStreamCutScale, r.block_stay_seconds);
    if (r.target_stay && tagged(other, kTargetTag)) {
        scale_line(kStreamCutScale, r.block_stay_seconds);
        EventCenter::Broadcast(EventCenterType::StayTarget);
    }
    if (r.target_stay) Log::info(kContactLog);
}

// The restore does not look at the tag: whichever collider leaves, the stream goes to exit_scale,
// 1 by default and 1.2 for FireTrigger3. Only the broadcast depends on "Target".
void FireTrigger::on_trigger_exit(Collider2D& other) {
    scale_line(rules().exit_scale, kRestoreSeconds);
    if (tagged(other, kTargetTag)) EventCenter::Broadcast(EventCenterType::ExitTarget);
}

void FireTrigger::scale_line(float x, float seconds) {
    GameObject* stream = line.get();
    Engine* e = engine();
    if (!stream || !e) return;
    TweenManager& tweens = e->tweens();
    // Must come before the assignment, which overwrites the only handle to the running tween;
    // otherwise two tweens would drive the same scale.
    tweens.kill(*tween_);
    *tween_ = tweens.scale_x(stream, x, seconds).owner(this);
}

// &FireTrigger1::line has the type of a pointer to a FireTrigger member, so the field type is
// spelled out rather than left to deduction.
void register_fire_trigger_types(TypeRegistry& r) {
    // The stream field lives on the shared base; each kind names it as its own.
    r.add<FireTrigger1>("FireTrigger1").field<Ref<GameObject>>("line", &FireTrigger1::line);
    r.add<FireTrigger2>("FireTrigger2").field<Ref<GameObject>>("line", &FireTrigger2::line);
    r.add<FireTrigger3>("FireTrigger3").field<Ref<GameObject>>("line", &FireTrigger3::line);
}

}  // namespace wz::game
