// The animator's frame: transitions (with exit times inside the frame), events, then the pose.
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace wz {

namespace {

// A frame may pass through several short states (exit time to exit time), but a controller
// whose states hand over at time 0 in a circle must not spin the frame forever.
constexpr int kMaxHopsPerFrame = 4;
constexpr const char* kControllerFolder = "anim/";
constexpr const char* kControllerSuffix = ".json";

// The value of a track at clip time `t`: linear between numeric keys, held for stepped ones.
float sample(const AnimTrack& track, float t, const std::string** sprite) {
    const auto& keys = track.keys;
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const AnimKey& k) { return time < k.time; });
    if (after == keys.begin()) {
        *sprite = &keys.front().sprite;
        return keys.front().value;
    }
    const AnimKey& prev = *(after - 1);
    *sprite = &prev.sprite;
    if (after == keys.end() || is_stepped(track.property)) return prev.value;
    float span = after->time - prev.time;
    float u = span > 0 ? (t - prev.time) / span : 1.f;
    return prev.value + (after->value - prev.value) * u;
}

// Writes only real changes, so a held pose does not invalidate every transform each frame.
void write(GameObject& target, AnimProperty property, float v) {
    RectTransform& rt = target.rect();
    switch (property) {
        case AnimProperty::AnchoredX:
        case AnimProperty::AnchoredY: {
            Vec2 p = rt.anchored_position();
            float& axis = property == AnimProperty::AnchoredX ? p.x : p.y;
            if (axis == v) return;
            axis = v;
            rt.set_anchored_position(p);
            return;
        }
        case AnimProperty::EulerZ:
            if (rt.local_euler().z != v) rt.set_local_euler_z(v);
            return;
        case AnimProperty::ScaleX:
        case AnimProperty::ScaleY: {
            Vec3 s = rt.local_scale();
            float& axis = property == AnimProperty::ScaleX ? s.x : s.y;
            if (axis == v) return;
            axis = v;
            rt.set_local_scale(s);
            return;
        }
        case AnimProperty::Alpha:
            if (Graphic* g = target.get_component<Graphic>()) g->color.a = v;
            return;
        case AnimProperty::Active:
            target.set_active(v > 0.5f);
            return;
        case AnimProperty::Sprite:
            return;  // names, not numbers: apply_pose writes them
    }
}

}  // namespace

struct Animator::Runtime {
    bool bound = false;
    std::string bound_name;  // the `controller` field the binding was made for
    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values;  // per parameter; triggers and bools as 0 or 1
    int state = -1;
    double time = 0;
    // Bumped on every state entry and reset, so a frame notices when an event handler jumped
    // elsewhere or switched the animator off, and stops working on the old state.
    uint64_t serial = 0;
    std::vector<std::vector<Ref<GameObject>>> targets;  // per clip, per track
    bool reported_missing_handler = false;
};

Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      controller(other.controller),
      speed(other.speed),
      keep_state_on_disable(other.keep_state_on_disable),
      assigned_(other.assigned_) {}

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Runtime& Animator::runtime() {
    if (!runtime_) runtime_ = std::make_unique<Runtime>();
    return *runtime_;
}

bool Animator::bind() {
    Runtime& rt = runtime();
    // The field may be set after the component is added, or changed later: follow it.
    if (rt.bound && (assigned_ || rt.bound_name == controller)) return rt.controller != nullptr;
    std::shared_ptr<const AnimatorController> found;
    if (assigned_) {
        found = assigned_;
    } else if (!controller.empty() && controller.front() == '{') {
        std::string error;
        std::string where = "animator on " + (game_object() ? game_object()->path() : "?");
        found = AnimatorController::parse(controller, where, &error);
        if (!found) Log::error(error);
    } else if (!controller.empty()) {
        Engine* e = engine();
        if (!e) return false;  // not in a scene yet: try again once it is
        found = e->animators().load_controller(controller);
    }
    rt.bound = true;
    rt.bound_name = controller;
    rt.controller = std::move(found);
    rt.targets.clear();
    rt.reported_missing_handler = false;
    reset_runtime();
    return rt.controller != nullptr;
}

void Animator::reset_runtime() {
    Runtime& rt = runtime();
    ++rt.serial;
    rt.time = 0;
    rt.values.clear();
    rt.state = -1;
    if (!rt.controller) return;
    for (const AnimParam& p : rt.controller->params())
        rt.values.push_back(p.type == AnimParamType::Float ? p.default_float
                                                           : (p.default_bool ? 1.f : 0.f));
    rt.state = rt.controller->default_state();
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> c) {
    assigned_ = std::move(c);
    Runtime& rt = runtime();
    rt.bound = true;
    rt.controller = assigned_;
    rt.targets.clear();
    rt.reported_missing_handler = false;
    reset_runtime();
}

const AnimatorController* Animator::controller_data() {
    return bind() ? runtime_->controller.get() : nullptr;
}

int Animator::param_index(std::string_view name, AnimParamType type, const char* what) {
    std::string where = game_object() ? game_object()->path() : std::string("?");
    if (!bind()) {
        Log::warning("animator on " + where + " has no controller; " + what + " \"" +
                     std::string(name) + "\" ignored");
        return -1;
    }
    int index = runtime_->controller->find_param(name);
    if (index < 0 || runtime_->controller->params()[index].type != type) {
        Log::warning("animator on " + where + ": " + runtime_->controller->source() + " has no " +
                     what + " parameter \"" + std::string(name) + "\"");
        return -1;
    }
    return index;
}

void Animator::set_trigger(const std::string& name) {
    if (int i = param_index(name, AnimParamType::Trigger, "trigger"); i >= 0)
        runtime_->values[i] = 1;
}

void Animator::reset_trigger(const std::string& name) {
    if (int i = param_index(name, AnimParamType::Trigger, "trigger"); i >= 0)
        runtime_->values[i] = 0;
}

void Animator::set_bool(const std::string& name, bool value) {
    if (int i = param_index(name, AnimParamType::Bool, "bool"); i >= 0)
        runtime_->values[i] = value ? 1.f : 0.f;
}

bool Animator::get_bool(const std::string& name) {
    int i = param_index(name, AnimParamType::Bool, "bool");
    return i >= 0 && runtime_->values[i] != 0;
}

void Animator::set_float(const std::string& name, float value) {
    if (int i = param_index(name, AnimParamType::Float, "float"); i >= 0)
        runtime_->values[i] = value;
}

float Animator::get_float(const std::string& name) {
    int i = param_index(name, AnimParamType::Float, "float");
    return i >= 0 ? runtime_->values[i] : 0.f;
}

void Animator::play(const std::string& state) {
    if (!bind()) return;
    int index = runtime_->controller->find_state(state);
    if (index < 0) {
        Log::warning("animator on " + game_object()->path() + ": " +
                     runtime_->controller->source() + " has no state \"" + state + "\"");
        return;
    }
    enter(index);
}

std::string Animator::current_state() {
    if (!bind() || runtime_->state < 0) return {};
    return runtime_->controller->states()[runtime_->state].name;
}

double Animator::state_time() {
    return bind() ? runtime_->time : 0.0;
}

void Animator::enter(int state) {
    Runtime& rt = runtime();
    rt.state = state;
    rt.time = 0;
    ++rt.serial;
}

bool Animator::still_running(uint64_t serial) const {
    return runtime_ && runtime_->serial == serial && is_active_and_enabled();
}

bool Animator::conditions_hold(const AnimTransition& t) const {
    const auto& values = runtime_->values;
    for (const AnimCondition& c : t.conditions) {
        float v = values[c.param];
        switch (c.op) {
            case AnimConditionOp::Trigger:
                if (v == 0) return false;
                break;
            case AnimConditionOp::BoolIs:
                if ((v != 0) != c.flag) return false;
                break;
            case AnimConditionOp::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case AnimConditionOp::Less:
                if (!(v < c.threshold)) return false;
                break;
        }
    }
    return true;
}

// The transition to take within clip times [t0, t1] and where: the earliest one whose time has
// come and whose conditions hold; at equal times, any-state transitions first, then file order.
// Transitions without an exit time are looked at only where the frame starts, as the usual
// engines take one such transition per frame.
int Animator::next_transition(double t0, double t1, bool first_hop, double* at) const {
    const Runtime& rt = *runtime_;
    const AnimatorController& ctl = *rt.controller;
    const AnimState& st = ctl.states()[rt.state];
    const AnimClip* clip = ctl.clip_of(rt.state);
    double length = clip ? clip->length : 0.0;
    auto exit_point = [&](float exit_time) -> double {
        if (length <= 0) return t0;
        double e = exit_time * length;
        if (st.loop && exit_time < 1) {
            // Every pass of a loop offers its own exit point.
            if (t0 <= e) return e;
            return std::ceil((t0 - e) / length) * length + e;
        }
        return std::max(e, t0);
    };
    int best = -1;
    double best_at = std::numeric_limits<double>::infinity();
    const auto& all = ctl.transitions();
    for (bool any_pass : {true, false}) {
        for (size_t i = 0; i < all.size(); ++i) {
            const AnimTransition& t = all[i];
            if (any_pass ? t.from != kAnyState : t.from != rt.state) continue;
            if (t.from == kAnyState && t.to == rt.state && !t.to_self) continue;
            double when;
            if (t.has_exit_time) {
                when = exit_point(t.exit_time);
            } else {
                if (!first_hop) continue;
                when = t0;
            }
            if (when > t1 || when >= best_at || !conditions_hold(t)) continue;
            best = int(i);
            best_at = when;
        }
    }
    *at = best_at;
    return best;
}

void Animator::take(int transition) {
    Runtime& rt = *runtime_;
    const AnimTransition& t = rt.controller->transitions()[transition];
    for (const AnimCondition& c : t.conditions)
        if (c.op == AnimConditionOp::Trigger) rt.values[c.param] = 0;
    enter(t.to);
}

// Fires the current clip's events in [from, to) — or [from, to] when the state is left at `to`
// — once per pass of a loop. False when a handler switched the animator off or moved it.
bool Animator::fire_events(double from, double to, bool include_end) {
    Runtime& rt = *runtime_;
    const AnimClip* clip = rt.controller->clip_of(rt.state);
    if (!clip || clip->events.empty()) return true;
    const bool loop = rt.controller->states()[rt.state].loop && clip->length > 0;
    const uint64_t serial = rt.serial;
    auto due = [&](double at) { return at >= from && (at < to || (include_end && at <= to)); };
    auto fire = [&](const AnimEvent& e) { return call_event(e) && still_running(serial); };
    if (!loop) {
        for (const AnimEvent& e : clip->events)
            if (due(e.time) && !fire(e)) return false;
        return true;
    }
    const double length = clip->length;
    // From the pass before, since an event at the very end of a pass sits at the next one's start.
    const auto first = static_cast<long long>(std::floor(from / length)) - 1;
    const auto last = static_cast<long long>(std::floor(to / length));
    for (long long pass = std::max(first, 0LL); pass <= last; ++pass)
        for (const AnimEvent& e : clip->events)
            if (due(double(pass) * length + e.time) && !fire(e)) return false;
    return true;
}

// Like the usual engines' messages: every component on the object that has the handler gets it.
bool Animator::call_event(const AnimEvent& event) {
    std::vector<Ref<Component>> receivers;
    for (Component* c : game_object()->get_components<Component>()) receivers.emplace_back(c);
    bool received = false;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c) continue;
        const HandlerInfo* h = c->type().handler(event.handler);
        if (!h || h->arg != ValueKind::None) continue;
        received = true;
        h->call(*c, {});
    }
    Runtime& rt = *runtime_;
    if (!received && !rt.reported_missing_handler) {
        rt.reported_missing_handler = true;
        Log::error("animator on " + game_object()->path() + ": no component has a handler " +
                   event.handler + " without arguments for the event in " +
                   rt.controller->source());
    }
    return true;
}

GameObject* Animator::target_of(int clip, size_t track) {
    Runtime& rt = *runtime_;
    const auto& clips = rt.controller->clips();
    if (rt.targets.size() != clips.size()) rt.targets.assign(clips.size(), {});
    auto& refs = rt.targets[clip];
    if (refs.size() != clips[clip].tracks.size()) refs.assign(clips[clip].tracks.size(), {});
    if (GameObject* g = refs[track].get()) return g;
    // Unresolved or gone: look again, since a layout may add the child later.
    const std::string& path = clips[clip].tracks[track].path;
    GameObject* g = path.empty() ? game_object() : game_object()->find(path);
    refs[track] = g;
    return g;
}

void Animator::apply_pose() {
    Runtime& rt = *runtime_;
    const AnimState& st = rt.controller->states()[rt.state];
    if (st.clip < 0) return;
    const AnimClip& clip = rt.controller->clips()[st.clip];
    double t = rt.time;
    if (st.loop && clip.length > 0) t = std::fmod(t, double(clip.length));
    const float at = float(std::min(t, double(clip.length)));
    const uint64_t serial = rt.serial;
    // Switching objects on and off comes last: it may switch this animator off with them.
    for (bool activity : {false, true}) {
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            const AnimTrack& track = clip.tracks[i];
            if ((track.property == AnimProperty::Active) != activity) continue;
            GameObject* target = target_of(st.clip, i);
            if (!target) continue;
            const std::string* sprite = nullptr;
            float v = sample(track, at, &sprite);
            if (track.property == AnimProperty::Sprite) {
                Image* image = target->get_component<Image>();
                if (image && image->sprite_name() != *sprite) image->set_sprite(*sprite);
            } else {
                write(*target, track.property, v);
            }
            if (activity && !still_running(serial)) return;
        }
    }
}

void Animator::advance(float dt) {
    if (!bind() || runtime_->state < 0) return;
    Runtime& rt = *runtime_;
    // Handlers may swap the controller; the states and clips in use stay alive meanwhile.
    const std::shared_ptr<const AnimatorController> hold = rt.controller;
    double remaining = double(std::max(dt, 0.f)) * std::max(speed, 0.f);
    for (int hop = 0; hop < kMaxHopsPerFrame; ++hop) {
        const AnimState& st = hold->states()[rt.state];
        const double t0 = rt.time;
        const double t1 = t0 + remaining * st.speed;
        double at = 0;
        int transition = next_transition(t0, t1, hop == 0, &at);
        if (transition < 0) {
            if (!fire_events(t0, t1, false)) break;
            rt.time = t1;
            break;
        }
        if (!fire_events(t0, at, true)) break;
        // The state's last pose is shown before it hands over, so a clip always reaches its
        // final keys (an object hidden at the very end stays hidden).
        rt.time = at;
        if (at > t0) {
            const uint64_t serial = rt.serial;
            apply_pose();
            if (!still_running(serial)) return;
        }
        if (st.speed > 0) remaining = std::max(0.0, remaining - (at - t0) / st.speed);
        take(transition);
    }
    if (is_active_and_enabled() && rt.controller && rt.state >= 0) apply_pose();
}

void Animator::on_enable() {
    if (Engine* e = engine()) e->animators().add(*this);
    bind();
}

void Animator::on_disable() {
    if (Engine* e = engine()) e->animators().remove(*this);
    if (!keep_state_on_disable && runtime_ && runtime_->bound) reset_runtime();
}

void Animator::on_destroy() {
    if (Engine* e = engine()) e->animators().remove(*this);
}

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {}
AnimatorSystem::~AnimatorSystem() = default;

void AnimatorSystem::add(Animator& animator) {
    Ref<Animator> ref(&animator);
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end())
        animators_.push_back(ref);
}

void AnimatorSystem::remove(Animator& animator) {
    const ObjectId id = animator.id();
    std::erase_if(animators_, [id](const Ref<Animator>& r) { return r.id() == id; });
}

void AnimatorSystem::advance(float dt) {
    // Event handlers may switch animators on and off; those switched on wait for the next frame.
    const auto snapshot = animators_;
    for (const Ref<Animator>& ref : snapshot)
        if (Animator* a = ref.get(); a && a->is_active_and_enabled()) a->advance(dt);
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r.get(); });
}

std::shared_ptr<const AnimatorController> AnimatorSystem::load_controller(const std::string& name) {
    std::string file = name;
    if (!file.ends_with(kControllerSuffix)) file += kControllerSuffix;
    if (auto it = cache_.find(file); it != cache_.end()) return it->second;
    const Resources& resources = engine_.services().resources;
    const std::string path = kControllerFolder + file;
    std::shared_ptr<const AnimatorController> loaded;
    if (auto text = resources.read_text(path)) {
        std::string error;
        loaded = AnimatorController::parse(*text, path, &error);
        if (!loaded) Log::error("animator: " + error);
    } else {
        Log::error("animator: cannot read controller " + path + " under " + resources.root());
    }
    cache_[file] = loaded;
    return loaded;
}

}  // namespace wz
