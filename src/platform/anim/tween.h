// Tweens of positions, rotation, scale, colour, opacity and any float, with sequences and shakes.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"

namespace wz {

class Engine;
class GameObject;
class Graphic;
class TweenManager;
struct TweenRecord;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop carries on from where the last one ended
};

enum class RotateMode {
    Fast,       // the short way round (never more than 180 degrees per axis)
    Beyond360,  // the full amount, so 0 -> 3645 turns ten times and a bit
};

constexpr int kLoopForever = -1;

// Names one tween; goes dead when the tween finishes or is killed, so a kept handle never
// reaches whatever tween reuses its slot.
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a tween
    explicit operator bool() const { return generation != 0; }
    bool operator==(const TweenHandle&) const = default;
};

// What a TweenManager factory returns: set options in a chain, then keep it as a TweenHandle.
//   TweenHandle h = tweens.move_anchored_y(box, 277, 0.4f).ease(Ease::Linear).on_complete(fn);
// Options take effect when the tween starts (after its delay), so set them in the same
// statement. A zero-length tween applies its end value when this builder goes away, i.e. at the
// end of the statement that created it, with every option already in place.
class Tween {
public:
    Tween(TweenManager& manager, TweenHandle handle) : manager_(&manager), handle_(handle) {}
    Tween(Tween&& other) noexcept : manager_(other.manager_), handle_(other.handle_) {
        other.handle_ = {};
    }
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    Tween& operator=(Tween&&) = delete;
    ~Tween();

    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    // `count` passes in all (kLoopForever for no end); a yoyo pair out and back is 2.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    // The end value given is an amount to add to the start value.
    Tween& relative(bool on = true);
    // Plays from the given value to the current one; the target jumps there at once.
    Tween& from(bool on = true);
    // Rounds every value to whole units (pixels, degrees).
    Tween& snapping(bool on = true);
    // When the tween actually starts, after its delay.
    Tween& on_start(std::function<void()> fn);
    // At the end of every loop, the last one included.
    Tween& on_step_complete(std::function<void()> fn);
    Tween& on_complete(std::function<void()> fn);
    // The tween and its callbacks end, silently, when `owner` is destroyed.
    Tween& owner(const Object* owner);
    Tween& set_id(std::string id);

    // Sequence building; only for what TweenManager::sequence() returns, before it starts.
    // Hand tweens over straight from their factory call, in the same statement.
    Tween& append(TweenHandle tween);
    // Alongside the tween appended last.
    Tween& join(TweenHandle tween);
    Tween& insert(float at, TweenHandle tween);
    Tween& append_interval(float seconds);
    Tween& append_callback(std::function<void()> fn);
    Tween& insert_callback(float at, std::function<void()> fn);

    TweenHandle handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }

private:
    TweenRecord* record() const;

    TweenManager* manager_;
    TweenHandle handle_;
};

// Runs every tween of the engine, once a frame in the tween phase. Targets are held by id and
// looked up at every step: a tween whose target is gone ends silently, without its completion.
// Callbacks run inside advance(), in the order tweens were created; a callback may create,
// kill or complete tweens, its own included. Tweens created during advance() first move in
// the next frame.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Positions (anchored, world, local in the parent's rect).
    Tween move_anchored(GameObject* target, Vec2 to, float duration);
    Tween move_anchored_x(GameObject* target, float x, float duration);
    Tween move_anchored_y(GameObject* target, float y, float duration);
    Tween move_world(GameObject* target, Vec2 to, float duration);
    Tween move_local(GameObject* target, Vec2 to, float duration);
    // Local Euler angles; the start is read as the engine reports angles, in [0, 360).
    Tween rotate(GameObject* target, Vec3 euler, float duration,
                 RotateMode mode = RotateMode::Fast);
    Tween scale(GameObject* target, float uniform, float duration);
    Tween scale(GameObject* target, Vec3 to, float duration);
    Tween scale_x(GameObject* target, float x, float duration);
    Tween scale_y(GameObject* target, float y, float duration);
    Tween color(Graphic* target, Color to, float duration);
    Tween fade(Graphic* target, float alpha, float duration);
    // Anything else (an image's fill amount...). The getter and setter are called only while
    // `target` is alive; a null target means the tween lives until it ends or is killed.
    Tween to(const Object* target, std::function<float()> get, std::function<void(float)> set,
             float end, float duration);

    // Shakes around the start (anchored position / z rotation) and come back to it exactly.
    // `vibrato` is shakes per second, `randomness` (0..180 degrees) how far each shake's
    // direction strays from straight back, `fade_out` lets the shakes die down.
    Tween shake_position(GameObject* target, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fade_out = true);
    Tween shake_rotation(GameObject* target, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fade_out = true);

    Tween sequence();

    // Stops a tween where it is; with `complete`, jumps it to its end first and runs its
    // completion in the next tween phase (a tween that loops forever just stops at the end of
    // its current pass).
    void kill(TweenHandle tween, bool complete = false);
    // Every tween of this object or component (and sequences moving it); returns how many.
    int kill_target(const Object* target, bool complete = false);
    int kill_id(std::string_view id, bool complete = false);
    void kill_all();
    void pause(TweenHandle tween);
    void play(TweenHandle tween);
    // Back to the start values and the delay, keeping the values captured when it first started.
    void restart(TweenHandle tween);
    // Jumps to the end value at once; the completion runs in the next tween phase.
    void complete(TweenHandle tween);
    // Alive: not finished and not killed (paused and waiting tweens are alive).
    bool is_active(TweenHandle tween) const;
    bool is_playing(TweenHandle tween) const;
    size_t active_count() const;

    // Shakes draw their directions from this generator, so runs repeat exactly.
    void seed(uint64_t seed);

    // Frame phase: advances every running tween by the scaled frame time.
    void advance(float dt);

private:
    friend class Tween;

    Tween create(int prop, ObjectId target, ObjectId target_object, const float* end,
                 float duration);
    Tween create_for(int prop, GameObject* target, std::initializer_list<float> end, float duration,
                     const char* what);
    TweenRecord* lookup(TweenHandle handle) const;
    TweenRecord* record_at(uint32_t index) const { return slots_[index].get(); }
    TweenHandle handle_of(const TweenRecord& r) const;
    void commit(TweenHandle handle);
    void add_to_sequence(TweenHandle sequence, float at, TweenHandle child, bool join);

    void step(TweenRecord& r, float dt);
    void step_values(TweenRecord& r, double dt);
    void step_sequence(TweenRecord& r, double dt);
    bool start_values(TweenRecord& r);
    bool apply_pass(TweenRecord& r, int loop, double pos);
    bool apply_child(TweenRecord& child, double local, bool at_end);
    bool render(TweenRecord& seq, double from, double to, bool callbacks);
    bool alive(const TweenRecord& r) const;
    void jump_to_end(TweenRecord& r);
    void mark_dead(TweenRecord& r);
    void release(uint32_t index);
    static void fire(const std::function<void()>& fn);
    float random_range(float lo, float hi);
    void build_shake(TweenRecord& r);

    Engine& engine_;
    std::vector<std::unique_ptr<TweenRecord>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;  // top-level tweens in creation order
    uint64_t advance_count_ = 0;
    uint64_t rng_state_;
};

}  // namespace wz
