// A tween set up in a layout: one move, turn, scale, fade or colour change of its own object.
#pragma once

#include <string>

#include "platform/anim/tween.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// Layout fields:
//   kind       "move" (anchored position, `to` x and y), "move_x", "move_y", "rotate" (local
//              Euler angles, `to`), "scale" (`to`), "fade" (`to_alpha`), "color" (`to_color`);
//              fade and colour drive the object's first Graphic
//   duration, delay (seconds), ease (a name such as "OutQuad"; empty for the default),
//   loops (passes in all, -1 for no end), loop_type ("restart", "yoyo", "incremental"),
//   relative (`to` is an amount added to the start), autoplay (plays once the component
//   starts; otherwise it waits for play()), autokill (read for layouts written for the usual
//   tween libraries; restart() and rewind() rebuild the tween from its start values, so a
//   finished tween is let go either way and restarting it always works)
//   replay_on_enable (each time the object is shown again it plays once more from its start
//   values: a panel's pop-in as it opens)
//   on_complete, invoked when the last pass ends.
// The start values are taken when the tween is first built (at start, or at the first play())
// and every restart() and rewind() returns to them.
class TweenAnimation : public ComponentOf<TweenAnimation> {
public:
    std::string kind = "move";
    Vec3 to{};
    float to_alpha = 1;
    Color to_color{1, 1, 1, 1};
    float duration = 1;
    float delay = 0;
    std::string ease;
    int loops = 1;
    std::string loop_type = "restart";
    bool relative = false;
    bool autoplay = true;
    bool autokill = true;
    bool replay_on_enable = false;
    Event on_complete;

    // Starts the tween if it has not run yet, or resumes it after pause(). A finished tween
    // stays finished; restart() plays it again.
    void play();
    void pause();
    // From the start values and the delay, playing.
    void restart();
    // Back to the start values, paused.
    void rewind();

    bool is_playing() const;
    bool is_complete() const { return playback_.complete; }
    TweenHandle tween() const { return playback_.handle; }

protected:
    void start() override;
    void on_enable() override;
    void on_destroy() override;

private:
    enum class Kind { Move, MoveX, MoveY, Rotate, Scale, Fade, Color };

    bool resolve_kind(Kind* out);
    bool report(const std::string& problem);
    TweenManager* manager() const;
    // Takes the start values the first time; false when the set-up is unusable.
    bool capture();
    void reset_to_start();
    void build(bool playing);
    void finish();

    // What a copy must not inherit: a cloned layout builds its own tween from its own start.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this = Playback(); }
        Playback& operator=(Playback&&) = default;

        TweenHandle handle;
        bool built = false;     // a tween was made at least once
        bool complete = false;  // the last one ran to its end
        bool captured = false;
        bool broken = false;  // the set-up was reported unusable; stay quiet from then on
        Vec2 position{};
        Vec3 euler{};
        Vec3 scale{1, 1, 1};
        Color color{};
    };
    Playback playback_;
};

}  // namespace wz
