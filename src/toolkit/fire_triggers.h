// The hose-stream trigger areas of Levels 231 and 232: contacts with "Target" and "Block" areas
// shorten or restore the stream and tell the level through the event bus.
#pragma once

#include "platform/anim/tween.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/fresh_on_copy.h"

namespace wz::game {

inline constexpr const char* kTargetTag = "Target";
inline constexpr const char* kBlockTag = "Block";
inline constexpr const char* kContactLog = "---检测到";
// The stream's x scale while it is cut short by what it hits.
inline constexpr float kStreamCutScale = 0.85f;

// How one kind of trigger area reacts; the three kinds differ only in these.
struct FireTriggerRules {
    bool on_enter = false;         // log the contact, and "Target" broadcasts StayTarget
    float block_stay_seconds = 0;  // a "Block" contact shortens the stream this fast
    bool target_stay = false;      // a "Target" contact shortens it too and broadcasts
                                   // StayTarget, every frame; every stay is logged
    float exit_scale = 1;          // the stream's x scale once a contact ends
};

// Sits on a trigger collider; `line` is the stream whose x scale is tweened. A new tween of the
// stream replaces the one before, so a contact that lasts does not pile up tweens.
class FireTrigger : public Component {
public:
    Ref<GameObject> line;

    void on_trigger_enter(Collider2D& other) override;
    void on_trigger_stay(Collider2D& other) override;
    void on_trigger_exit(Collider2D& other) override;

protected:
    virtual const FireTriggerRules& rules() const = 0;

private:
    void scale_line(float x, float seconds);

    FreshOnCopy<TweenHandle> tween_;
};

class FireTrigger1 : public ComponentOf<FireTrigger1, FireTrigger> {
protected:
    const FireTriggerRules& rules() const override;
};

class FireTrigger2 : public ComponentOf<FireTrigger2, FireTrigger> {
protected:
    const FireTriggerRules& rules() const override;
};

class FireTrigger3 : public ComponentOf<FireTrigger3, FireTrigger> {
protected:
    const FireTriggerRules& rules() const override;
};

void register_fire_trigger_types(TypeRegistry& registry);

}  // namespace wz::game
