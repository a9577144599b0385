// Layout-configured tweens: built from their fields on the engine's TweenManager, replayable.
#include "platform/anim/tween_animation.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"

namespace wz {

namespace {

// Turns a component's layout fields into one tween on the engine's TweenManager and controls it.
// start(), play(), restart() and rewind() can each reach build(), which has capture() store the
// target's start values the first time. restart() and rewind() kill the current tween and put
// those values back before building again, because a tween reads its own start from the target
// when it first steps. In the shared Playback, `built` keeps start() and play() from making a
// second tween, and `handle` names the current one until finish() clears it.
std::optional<LoopType> loop_type_from_name(std::string_view name) {
    if (name == "restart") return LoopType::Restart;
    if (name == "yoyo") return LoopType::Yoyo;
    if (name == "incremental") return LoopType::Incremental;
    return std::nullopt;
}

}  // namespace

// Returns false in every case so that callers can write `return report(...)`. Only the first
// problem is logged; `broken` silences later ones and makes capture() fail if no start values were
// taken yet.
bool TweenAnimation::report(const std::string& problem) {
    if (!playback_.broken) {
        playback_.broken = true;
        Log::error("tween animation on " + game_object()->path() + ": " + problem);
    }
    return false;
}

bool TweenAnimation::resolve_kind(Kind* out) {
    static constexpr std::pair<const char*, Kind> kKinds[] = {
        {"move", Kind::Move},     {"move_x", Kind::MoveX}, {"move_y", Kind::MoveY},
        {"rotate", Kind::Rotate}, {"scale", Kind::Scale},  {"fade", Kind::Fade},
        {"color", Kind::Color},
    };
    for (const auto& [name, k] : kKinds)
        if (kind == name) {
            *out = k;
            return true;
        }
    return report("unknown kind \"" + kind +
                  "\" (move, move_x, move_y, rotate, scale, fade or color)");
}

TweenManager* TweenAnimation::manager() const {
    Engine* e = engine();
    return e ? &e->tweens() : nullptr;
}

bool TweenAnimation::capture() {
    Playback& p = playback_;
    // Tested before `broken`: a bad ease or loop_type is reported only after the capture, and
    // restart() still works then.
    if (p.captured) return true;
    if (p.broken) return false;
    Kind k;
    if (!resolve_kind(&k)) return false;
    const RectTransform& rt = rect_transform();
    p.position = rt.anchored_position();
    p.euler = rt.local_euler();
    p.scale = rt.local_scale();
    if (k == Kind::Fade || k == Kind::Color) {
        const Graphic* g = game_object()->get_component<Graphic>();
        if (!g) return report("\"" + kind + "\" needs an image or text on the object");
        p.color = g->color;
    }
    p.captured = true;
    return true;
}

void TweenAnimation::reset_to_start() {
    const Playback& p = playback_;
    Kind k;
    if (!p.captured || !resolve_kind(&k)) return;
    RectTransform& rt = rect_transform();
    switch (k) {
        case Kind::Move:
        case Kind::MoveX:
        case Kind::MoveY:
            rt.set_anchored_position(p.position);
            break;
        case Kind::Rotate:
            rt.set_local_euler(p.euler);
            break;
        case Kind::Scale:
            rt.set_local_scale(p.scale);
            break;
        case Kind::Fade:
        case Kind::Color:
            // A fade gives back only the alpha, keeping any red, green and blue set since the
            // capture.
            if (Graphic* g = game_object()->get_component<Graphic>())
                g->color = k == Kind::Fade ? g->color.with_alpha(p.color.a) : p.color;
            break;
    }
}

void TweenAnimation::build(bool playing) {
    TweenManager* tm = manager();
    Kind k;
    if (!tm || !capture() || !resolve_kind(&k)) return;
    Ease curve = kDefaultEase;
    if (!ease.empty()) {
        if (auto named = ease_from_name(ease))
            curve = *named;
        else
            report("unknown ease \"" + ease + "\"; using the default");
    }
    LoopType looping = LoopType::Restart;
    if (auto named = loop_type_from_name(loop_type))
        looping = *named;
    else
        report("unknown loop_type \"" + loop_type + "\" (restart, yoyo or incremental)");

    GameObject* go = game_object();
    Graphic* graphic = go->get_component<Graphic>();
    auto make = [&]() -> Tween {
        switch (k) {
            case Kind::Move:
                return tm->move_anchored(go, to.xy(), duration);
            case Kind::MoveX:
                return tm->move_anchored_x(go, to.x, duration);
            case Kind::MoveY:
                return tm->move_anchored_y(go, to.y, duration);
            case Kind::Rotate:
                return tm->rotate(go, to, duration);
            case Kind::Scale:
                return tm->scale(go, to, duration);
            case Kind::Fade:
                return tm->fade(graphic, to_alpha, duration);
            case Kind::Color:
                return tm->color(graphic, to_color, duration);
        }
        return tm->move_anchored(go, to.xy(), duration);
    };
    // The callback asks this Ref for the component when the tween ends, and does nothing if get()
    // returns null.
    Ref<TweenAnimation> self(this);
    // A pass count of 0 still plays once, as the tween libraries read it.
    playback_.handle = make()
                           .ease(curve)
                           .delay(delay)
                           .loops(loops == 0 ? 1 : loops, looping)
                           .relative(relative)
                           .owner(this)
                           .on_complete([self] {
                               if (TweenAnimation* a = self.get()) a->finish();
                           });
    playback_.built = true;
    playback_.complete = false;
    // The manager's step() skips a paused record, so the delay does not run down before play().
    if (!playing) tm->pause(playback_.handle);
}

// State is settled before the listeners run: one that calls restart() from on_complete gets a new
// handle, which would be lost if the handle were cleared after the invoke.
void TweenAnimation::finish() {
    playback_.handle = {};
    playback_.complete = true;
    on_complete.invoke();
}

void TweenAnimation::start() {
    if (!playback_.built) build(autoplay);
}

// The first showing plays from start(); only the showings after it replay here.
void TweenAnimation::on_enable() {
    if (replay_on_enable && playback_.built) restart();
}

// With autoplay off, start() has built the tween paused and this resumes it. After the end the
// handle is empty while `built` is still set, so neither branch runs.
void TweenAnimation::play() {
    TweenManager* tm = manager();
    if (!tm) return;
    if (playback_.handle && tm->is_active(playback_.handle)) {
        tm->play(playback_.handle);
    } else if (!playback_.built) {
        build(true);
    }
}

void TweenAnimation::pause() {
    if (TweenManager* tm = manager(); tm && playback_.handle) tm->pause(playback_.handle);
}

void TweenAnimation::restart() {
    TweenManager* tm = manager();
    if (!tm || !capture()) return;
    // Killed first, so the old tween cannot write over the values put back. Without the reset a
    // relative tween would add up: `move_x` by 50 from x = 100 ends at 150, and a replay from
    // there would end at 200.
    if (playback_.handle) tm->kill(playback_.handle);
    reset_to_start();
    build(true);
}

void TweenAnimation::rewind() {
    TweenManager* tm = manager();
    if (!tm || !capture()) return;
    if (playback_.handle) tm->kill(playback_.handle);
    playback_.handle = {};
    reset_to_start();
    build(false);
}

bool TweenAnimation::is_playing() const {
    TweenManager* tm = manager();
    return tm && playback_.handle && tm->is_playing(playback_.handle);
}

// This matters most for a paused tween: step() returns for those before it checks whether the
// owner still exists.
void TweenAnimation::on_destroy() {
    if (TweenManager* tm = manager(); tm && playback_.handle) tm->kill(playback_.handle);
}

}  // namespace wz
