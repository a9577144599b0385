// Reading controller JSON: every name is resolved and every entry checked once, at load time.
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace wz {

namespace {

using nlohmann::json;

// The first problem found, with the place it was found at.
struct ParseFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throwing here abandons the whole load: AnimatorController::parse catches the exception, copies
// its text to the caller's error string and returns nullptr. Callers rely on this never returning,
// since they dereference iterators or use indices straight after a failed check would have stopped
// them.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ParseFailure(where + ": " + what);
}

// Typos in content must not pass silently as "field left at its default".
void check_keys(const json& obj, std::initializer_list<const char*> allowed,
                const std::string& where) {
    // Each parse function that takes an object calls this first, so the lookups that follow can
    // assume they are working on one. Missing keys are not reported here; the getters decide
    // whether a key is required.
    if (!obj.is_object()) fail(where, "expected an object");
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = std::any_of(allowed.begin(), allowed.end(),
                                 [&](const char* k) { return it.key() == k; });
        if (!known) fail(where, "unknown key \"" + it.key() + "\"");
    }
}

// An optional key that is missing gives an empty string, which callers read as "not given", so
// writing "" has the same effect as leaving the key out. A key that is present with the wrong
// type, null included, fails even when it is optional.
std::string get_string(const json& obj, const char* key, const std::string& where,
                       bool required = true) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) fail(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) fail(where, std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
}

// The fallback covers a missing key only; a present value that is not a number is an error. Whole
// numbers are accepted as well as fractions.
float get_number(const json& obj, const char* key, float fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    return it->get<float>();
}

bool get_bool(const json& obj, const char* key, bool fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

// Null means the key is missing, which callers must tell apart from an empty list if they need
// entries. The pointer refers into obj, so it is good only while the parsed document lives; parse
// keeps the root alive for the whole run.
const json* get_array(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_array()) fail(where, std::string("\"") + key + "\" must be a list");
    return &*it;
}

struct PropertyName {
    const char* name;
    AnimProperty property;
};

// Content spells properties exactly as here, and parse_track searches the table linearly. A new
// property whose keys are not plain numbers also needs its own branch where parse_track reads key
// values.
constexpr PropertyName kProperties[] = {
    {"anchored_x", AnimProperty::AnchoredX}, {"anchored_y", AnimProperty::AnchoredY},
    {"euler_z", AnimProperty::EulerZ},       {"scale_x", AnimProperty::ScaleX},
    {"scale_y", AnimProperty::ScaleY},       {"alpha", AnimProperty::Alpha},
    {"active", AnimProperty::Active},        {"sprite", AnimProperty::Sprite},
};

}  // namespace

// Active keys hold 0 or 1 and sprite keys hold a name, so there is no meaningful value between two
// of them to blend to.
bool is_stepped(AnimProperty property) {
    return property == AnimProperty::Active || property == AnimProperty::Sprite;
}

// Fills the controller in place, turning names into indices as it goes. A failure leaves it half
// filled, so the caller must drop it, as parse does.
class ControllerParser {
public:
    explicit ControllerParser(AnimatorController& out) : out_(out) {}

    // The order of the sections matters, not their order in the file: each name is looked up among
    // what has already been parsed. Parameters and clips come before the states and transitions
    // that refer to them, and transitions come last because they need both states and parameters.
    void run(const json& root) {
        const std::string& src = out_.source_;
        check_keys(root, {"parameters", "states", "default_state", "transitions", "clips"}, src);
        if (const json* params = get_array(root, "parameters", src))
            for (size_t i = 0; i < params->size(); ++i)
                parse_param((*params)[i], src + ": parameters[" + std::to_string(i) + "]");
        if (auto it = root.find("clips"); it != root.end()) {
            if (!it->is_object()) fail(src, "\"clips\" must be an object of named clips");
            // nlohmann's default object type iterates in key order, so clip indices follow the
            // sorted names rather than the order in the file.
            for (auto c = it->begin(); c != it->end(); ++c)
                parse_clip(c.key(), c.value(), src + ": clips." + c.key());
        }
        const json* states = get_array(root, "states", src);
        if (!states || states->empty()) fail(src, "needs at least one state in \"states\"");
        for (size_t i = 0; i < states->size(); ++i)
            parse_state((*states)[i], src + ": states[" + std::to_string(i) + "]");
        std::string first = get_string(root, "default_state", src, false);
        // Without a default_state the controller keeps the index it was constructed with. The
        // lookup has to wait until the states are parsed.
        if (!first.empty()) {
            out_.default_state_ = out_.find_state(first);
            if (out_.default_state_ < 0) fail(src, "default_state \"" + first + "\" is no state");
        }
        if (const json* trans = get_array(root, "transitions", src))
            for (size_t i = 0; i < trans->size(); ++i)
                parse_transition((*trans)[i], src + ": transitions[" + std::to_string(i) + "]");
    }

private:
    void parse_param(const json& p, const std::string& where) {
        check_keys(p, {"name", "type", "default"}, where);
        AnimParam param;
        param.name = get_string(p, "name", where);
        std::string type = get_string(p, "type", where);
        // Looked up before the new parameter is added, so it is compared with the earlier ones
        // only. Unique names are what let find_param stop at its first match.
        if (out_.find_param(param.name) >= 0) fail(where, "parameter \"" + param.name + "\" twice");
        if (type == "trigger") {
            param.type = AnimParamType::Trigger;
            // check_keys allows "default" for each parameter type, so the trigger case has to
            // refuse it separately.
            if (p.contains("default")) fail(where, "a trigger has no default");
        } else if (type == "bool") {
            param.type = AnimParamType::Bool;
            param.default_bool = get_bool(p, "default", false, where);
        } else if (type == "float") {
            param.type = AnimParamType::Float;
            param.default_float = get_number(p, "default", 0, where);
        } else {
            fail(where, "type \"" + type + "\" is not trigger, bool or float");
        }
        // The position in this vector is the index that conditions store, so entries must not be
        // reordered afterwards.
        out_.params_.push_back(std::move(param));
    }

    void parse_clip(const std::string& name, const json& c, const std::string& where) {
        check_keys(c, {"length", "tracks", "events"}, where);
        AnimClip clip;
        clip.name = name;
        float latest = 0;
        if (const json* tracks = get_array(c, "tracks", where))
            for (size_t i = 0; i < tracks->size(); ++i) {
                clip.tracks.push_back(
                    parse_track((*tracks)[i], where + ".tracks[" + std::to_string(i) + "]"));
                // parse_track refuses an empty key list and keys out of time order, so the last
                // key exists and is the latest of its track.
                latest = std::max(latest, clip.tracks.back().keys.back().time);
            }
        if (const json* events = get_array(c, "events", where))
            for (size_t i = 0; i < events->size(); ++i) {
                std::string at = where + ".events[" + std::to_string(i) + "]";
                check_keys((*events)[i], {"time", "handler"}, at);
                AnimEvent e;
                e.time = get_number((*events)[i], "time", 0, at);
                e.handler = get_string((*events)[i], "handler", at);
                if (e.time < 0) fail(at, "time must not be negative");
                latest = std::max(latest, e.time);
                clip.events.push_back(std::move(e));
            }
        // Without a "length" the clip ends at its last key or event: a last key at 0.5 and an
        // event at 0.8 give 0.8. An explicit length may cut keys off, but not events: with 0.6, a
        // key at 0.8 is accepted while an event at 0.8 fails below.
        clip.length = get_number(c, "length", latest, where);
        if (clip.length < 0) fail(where, "length must not be negative");
        for (auto& e : clip.events)
            if (e.time > clip.length)
                fail(where, "event \"" + e.handler + "\" after the clip ends");
        // Events may be listed in any order in the file. The stable sort keeps file order for
        // equal times: a at 0.5, b at 0.2, c at 0.5 become b, a, c.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        out_.clips_.push_back(std::move(clip));
    }

    AnimTrack parse_track(const json& t, const std::string& where) {
        check_keys(t, {"path", "property", "keys"}, where);
        AnimTrack track;
        track.path = get_string(t, "path", where, false);
        std::string prop = get_string(t, "property", where);
        auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const PropertyName& p) { return prop == p.name; });
        if (found == std::end(kProperties)) fail(where, "unknown property \"" + prop + "\"");
        track.property = found->property;
        const json* keys = get_array(t, "keys", where);
        if (!keys || keys->empty()) fail(where, "needs at least one key");
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string at = where + ".keys[" + std::to_string(i) + "]";
            const json& k = (*keys)[i];
            // The size test comes before k[0] and k[1] are read, because indexing a const json
            // array past its end is undefined.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                fail(at, "a key is [time, value]");
            AnimKey key;
            key.time = k[0].get<float>();
            if (key.time < 0) fail(at, "time must not be negative");
            const json& v = k[1];
            if (track.property == AnimProperty::Active) {
                if (!v.is_boolean()) fail(at, "active keys take true or false");
                // Booleans share the float field with numeric keys, as 1 or 0; sprite keys use
                // their own string field instead.
                key.value = v.get<bool>() ? 1.f : 0.f;
            } else if (track.property == AnimProperty::Sprite) {
                if (!v.is_string()) fail(at, "sprite keys take a sprite name");
                key.sprite = v.get<std::string>();
            } else {
                if (!v.is_number()) fail(at, "\"" + prop + "\" keys take a number");
                key.value = v.get<float>();
            }
            // Equal times pass, so 0.3 followed by 0.3 is accepted and 0.3 followed by 0.2 fails.
            // parse_clip depends on this order when it takes the last key as the latest.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                fail(at, "keys must be in time order");
            track.keys.push_back(std::move(key));
        }
        return track;
    }

    void parse_state(const json& s, const std::string& where) {
        check_keys(s, {"name", "clip", "speed", "loop"}, where);
        AnimState state;
        state.name = get_string(s, "name", where);
        // parse_transition tests for this word before looking up states, so a state with this name
        // could never be reached as a "from".
        if (state.name == kAnyName) fail(where, "\"any\" names every state; pick another name");
        if (out_.find_state(state.name) >= 0) fail(where, "state \"" + state.name + "\" twice");
        std::string clip = get_string(s, "clip", where, false);
        // A state may have no clip; its index then stays at its initial value, and clip_of answers
        // null for a negative one.
        if (!clip.empty()) {
            auto it = std::find_if(out_.clips_.begin(), out_.clips_.end(),
                                   [&](const AnimClip& c) { return c.name == clip; });
            if (it == out_.clips_.end()) fail(where, "unknown clip \"" + clip + "\"");
            state.clip = int(it - out_.clips_.begin());
        }
        state.speed = get_number(s, "speed", 1, where);
        // Zero is allowed; only negative speeds are refused.
        if (state.speed < 0) fail(where, "speed must not be negative");
        state.loop = get_bool(s, "loop", false, where);
        out_.states_.push_back(std::move(state));
    }

    void parse_transition(const json& t, const std::string& where) {
        check_keys(t, {"from", "to", "when", "exit_time", "to_self"}, where);
        AnimTransition tr;
        std::string from = get_string(t, "from", where);
        if (from == kAnyName) {
            tr.from = kAnyState;
        } else {
            tr.from = out_.find_state(from);
            if (tr.from < 0) fail(where, "unknown state \"" + from + "\"");
        }
        std::string to = get_string(t, "to", where);
        // "any" has no special meaning as a target. As no state can bear that name, it fails here
        // as an unknown state.
        tr.to = out_.find_state(to);
        if (tr.to < 0) fail(where, "unknown state \"" + to + "\"");
        // Presence is recorded separately from the value, so an exit_time of 0 is different from
        // having none. The fallback of 1 is never used, as the key is known to exist.
        if (t.contains("exit_time")) {
            tr.has_exit_time = true;
            tr.exit_time = get_number(t, "exit_time", 1, where);
            if (tr.exit_time < 0) fail(where, "exit_time must not be negative");
        }
        tr.to_self = get_bool(t, "to_self", false, where);
        if (const json* when = get_array(t, "when", where))
            for (size_t i = 0; i < when->size(); ++i)
                tr.conditions.push_back(
                    parse_condition((*when)[i], where + ".when[" + std::to_string(i) + "]"));
        // An empty "when" list counts as no conditions. Such a transition would have nothing to
        // wait for.
        if (tr.conditions.empty() && !tr.has_exit_time)
            fail(where, "needs conditions in \"when\", an \"exit_time\", or both");
        out_.transitions_.push_back(std::move(tr));
    }

    AnimCondition parse_condition(const json& c, const std::string& where) {
        check_keys(c, {"trigger", "bool", "is", "float", "greater", "less"}, where);
        AnimCondition cond;
        // The key doubles as the field to read and the type name in the message: {"bool": "pace"}
        // with a float parameter pace reports that "pace" is not a bool.
        auto param_of = [&](const char* key, AnimParamType type) {
            std::string name = get_string(c, key, where);
            int index = out_.find_param(name);
            if (index < 0) fail(where, "unknown parameter \"" + name + "\"");
            if (out_.params_[index].type != type)
                fail(where, "parameter \"" + name + "\" is not a " + key);
            return index;
        };
        if (c.contains("trigger")) {
            cond.param = param_of("trigger", AnimParamType::Trigger);
            cond.op = AnimConditionOp::Trigger;
        } else if (c.contains("bool")) {
            cond.param = param_of("bool", AnimParamType::Bool);
            cond.op = AnimConditionOp::BoolIs;
            // "is" may be left out, so {"bool": "grounded"} tests for true.
            cond.flag = get_bool(c, "is", true, where);
        } else if (c.contains("float")) {
            cond.param = param_of("float", AnimParamType::Float);
            bool greater = c.contains("greater"), less = c.contains("less");
            // The two flags are equal when both keys are given or neither is, so one comparison
            // rejects both cases.
            if (greater == less) fail(where, "a float condition takes one of greater or less");
            cond.op = greater ? AnimConditionOp::Greater : AnimConditionOp::Less;
            cond.threshold = get_number(c, greater ? "greater" : "less", 0, where);
        } else {
            fail(where, "a condition names a trigger, a bool or a float");
        }
        return cond;
    }

    static constexpr const char* kAnyName = "any";
    AnimatorController& out_;
};

// Problems in the text come back as nullptr, with the reason in error if the caller passed one; on
// success error is left untouched. The source name is used only as the prefix of messages and is
// stored before parsing, since run reads it from the controller.
std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string_view text,
                                                                    std::string_view source,
                                                                    std::string* error) {
    auto controller = std::make_shared<AnimatorController>();
    controller->source_ = std::string(source);
    try {
        json root = json::parse(text);
        ControllerParser(*controller).run(root);
    } catch (const json::parse_error& e) {
        if (error) *error = std::string(source) + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    } catch (const ParseFailure& e) {
        if (error) *error = e.what();
        return nullptr;
    } catch (const json::exception& e) {
        // Numbers out of range and the like.
        if (error) *error = std::string(source) + ": " + e.what();
        return nullptr;
    }
    return controller;
}

// Gives the same index that conditions store, or -1 for an unknown name. The parser calls it too
// while the list is still growing, both to catch duplicates and to resolve conditions.
int AnimatorController::find_param(std::string_view name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::find_state(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

// Null covers both an index outside the states, such as -1, and a state without a clip. The
// pointer refers into this controller and must not outlive it.
const AnimClip* AnimatorController::clip_of(int state) const {
    if (state < 0 || state >= int(states_.size())) return nullptr;
    int clip = states_[state].clip;
    return clip < 0 ? nullptr : &clips_[clip];
}

}  // namespace wz
