// Animator controllers as data: parameters, states, transitions and keyframe clips, read from JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

enum class AnimParamType { Trigger, Bool, Float };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Trigger;
    bool default_bool = false;
    float default_float = 0;
};

// What a track writes on its target object.
enum class AnimProperty {
    AnchoredX,
    AnchoredY,
    EulerZ,  // local Euler z, degrees
    ScaleX,
    ScaleY,
    Alpha,   // colour alpha of the target's first Graphic
    Active,  // stepped: the key at or before the time wins
    Sprite,  // stepped: the sprite of the target's Image, by name
};

// Numeric properties interpolate linearly; `active` and `sprite` hold each key until the next.
bool is_stepped(AnimProperty property);

struct AnimKey {
    float time = 0;
    float value = 0;     // numbers, and 0/1 for active
    std::string sprite;  // sprite tracks only
};

struct AnimTrack {
    std::string path;  // relative to the animator's object; empty for the object itself
    AnimProperty property = AnimProperty::AnchoredX;
    std::vector<AnimKey> keys;  // sorted by time, at least one
};

struct AnimEvent {
    float time = 0;
    std::string handler;  // a reflected no-argument handler on the animator's object
};

struct AnimClip {
    std::string name;
    float length = 0;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
};

enum class AnimConditionOp { Trigger, BoolIs, Greater, Less };

struct AnimCondition {
    int param = -1;
    AnimConditionOp op = AnimConditionOp::Trigger;
    bool flag = true;     // BoolIs
    float threshold = 0;  // Greater, Less
};

struct AnimState {
    std::string name;
    int clip = -1;  // -1: an empty state that poses nothing
    float speed = 1;
    bool loop = false;
};

constexpr int kAnyState = -1;

struct AnimTransition {
    int from = kAnyState;
    int to = 0;
    std::vector<AnimCondition> conditions;
    bool has_exit_time = false;
    float exit_time = 1;  // in clip lengths of the source state
    // Any-state transitions skip their own target state unless this is set, so a held bool
    // does not restart the state every frame.
    bool to_self = false;
};

class AnimatorController {
public:
    // Parses the JSON format documented in docs/animators.md. On failure returns nullptr and
    // sets `error` to a message that starts with `source` and names the offending entry.
    static std::shared_ptr<const AnimatorController> parse(std::string_view json,
                                                           std::string_view source,
                                                           std::string* error);

    const std::string& source() const { return source_; }
    const std::vector<AnimParam>& params() const { return params_; }
    const std::vector<AnimClip>& clips() const { return clips_; }
    const std::vector<AnimState>& states() const { return states_; }
    const std::vector<AnimTransition>& transitions() const { return transitions_; }
    int default_state() const { return default_state_; }

    int find_param(std::string_view name) const;
    int find_state(std::string_view name) const;
    const AnimClip* clip_of(int state) const;

private:
    friend class ControllerParser;

    std::string source_;
    std::vector<AnimParam> params_;
    std::vector<AnimClip> clips_;
    std::vector<AnimState> states_;
    std::vector<AnimTransition> transitions_;
    int default_state_ = 0;
};

}  // namespace wz
