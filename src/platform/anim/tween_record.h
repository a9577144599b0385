// The state of one tween inside the TweenManager (not for use outside platform/anim).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/anim/tween.h"

namespace wz {

// What a tween drives; each property is up to four floats wide.
enum class TweenProp : uint8_t {
    AnchoredPos,
    AnchoredX,
    AnchoredY,
    WorldPos,
    LocalPos,
    Euler,
    Scale,
    ScaleX,
    ScaleY,
    Color,
    Alpha,
    Float,
    ShakeAnchored,
    ShakeEulerZ,
    Sequence,
};

using TweenValues = std::array<float, 4>;

constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

// One entry of a sequence's timeline: a tween or a callback at a time.
struct SequenceItem {
    double at = 0;
    TweenHandle child;  // empty for a callback
    std::function<void()> callback;
};

struct TweenRecord {
    uint32_t index = 0;  // its slot in the manager
    uint32_t generation = 1;
    bool in_use = false;
    bool dead = false;
    bool committed = false;

    TweenProp prop = TweenProp::Float;
    ObjectId target;         // the object written to (game object, graphic, or any object)
    ObjectId target_object;  // its game object, for kill_target
    bool has_target = true;
    ObjectId owner;
    bool owned = false;
    uint32_t parent = kNoParent;  // the sequence this tween plays in

    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loop_type = LoopType::Restart;
    RotateMode rotate_mode = RotateMode::Fast;
    bool relative = false;
    bool from = false;
    bool snapping = false;

    TweenValues given{};  // the value (or amount, when relative) the tween was asked for
    TweenValues start{};
    TweenValues end{};
    std::function<float()> getter;
    std::function<void(float)> setter;

    std::function<void()> on_start;
    std::function<void()> on_step_complete;
    std::function<void()> on_complete;
    std::string id;

    // Running state.
    bool started = false;      // start values captured
    bool start_fired = false;  // on_start has run
    bool paused = false;
    bool pending_complete = false;  // at its end, completion due in a later tween phase
    bool pending_steps = false;     // ... and the step completion too (zero-length tweens)
    uint64_t pending_since = 0;     // the advance() count when it was marked
    double delay_left = 0;
    double pos = 0;  // time into the current loop
    int completed_loops = 0;

    // As a sequence: the timeline, its length and where it was last drawn.
    std::vector<SequenceItem> items;
    double seq_end = 0;
    double seq_last_start = 0;
    double seq_pos = -1;  // before the start, so callbacks at 0 fire

    // As a tween inside a sequence: where the sequence last put it.
    double local = -1;
    bool at_end = false;

    // Shakes: offsets from the start, and where each leg ends (0..1 of the duration).
    float shake_strength = 0;
    int vibrato = 0;
    float randomness = 0;
    bool fade_out = true;
    std::vector<Vec2> shake_points;
    std::vector<float> shake_ends;

    // One pass, or the whole of it as it sits in a sequence.
    double total_duration() const { return double(duration) * (loops > 0 ? loops : 1); }
};

// How many of the four floats the property uses.
int prop_width(TweenProp prop);
// Read and write the target's current value; false when the target is gone.
bool read_prop(const TweenRecord& r, TweenValues& out);
bool write_prop(const TweenRecord& r, const TweenValues& values);
// A shake's offset from its start at progress t (0..1 of one pass).
Vec2 shake_offset(const TweenRecord& r, float t);

}  // namespace wz
