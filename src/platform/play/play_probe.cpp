// The probe's reports, and the player's entries in the component registry.
#include "platform/play/play_probe.h"

#include <cstdio>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace wz {
namespace {

// Short numbers, so that checks can spell them: 0.5 rather than 0.500000.
std::string number(float v) {
    // "%g" prints at most six significant digits plus a sign, a point and an exponent, so any
    // float fits in 32 bytes.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

}  // namespace

void PlayProbe::hit() {
    report("hit");
}
void PlayProbe::hit_int(int value) {
    report("hit_int " + std::to_string(value));
}
void PlayProbe::hit_float(float value) {
    report("hit_float " + number(value));
}
void PlayProbe::hit_bool(bool value) {
    report(std::string("hit_bool ") + (value ? "true" : "false"));
}
void PlayProbe::hit_vec2(Vec2 value) {
    report("hit_vec2 " + number(value.x) + "," + number(value.y));
}
void PlayProbe::hit_text(std::string value) {
    report("hit_text " + value);
}
void PlayProbe::hit_object(GameObject* object) {
    // A null object is a valid argument and is reported as "none".
    report("hit_object " + (object ? object->name() : std::string("none")));
}

// Clearing goes through show(), not report(), so the output's text empties too while nothing is
// counted or logged.
void PlayProbe::reset() {
    calls = 0;
    show("");
}

void PlayProbe::report(const std::string& what) {
    // The count rises before the text is built: hit_int(5) as the second call since a reset gives
    // "hit_int 5 #2".
    ++calls;
    show(what + " #" + std::to_string(calls));
    Log::info("probe " + label + ": " + text);
}

void PlayProbe::show(const std::string& shown) {
    // The probe's own text is set first, so it is right even when there is no output object to
    // copy it to.
    text = shown;
    GameObject* out = output.get();
    if (!out) return;
    for (const auto& c : out->components()) {
        // The field is found by reflection, so any component with a settable string field named
        // "text" will do; the first one takes the text and ends the search.
        const FieldInfo* f = c->type().field("text");
        if (f && f->kind == ValueKind::String && f->set) {
            f->set(*c, Value(text));
            return;
        }
    }
}

void PlayProbe::update(float dt) {
    if (!report_tilt || !engine()) return;
    const Vec3 g = engine()->input().acceleration();
    const std::string shown = "tilt " + number(g.x) + " " + number(g.y) + " " + number(g.z);
    // An unchanged reading is not written again. The text of a handler call differs from any
    // reading, so the next update replaces it while report_tilt is on.
    if (shown != text) show(shown);
}

void register_play_types(TypeRegistry& r) {
    // A registry that already holds the probe is left as it is.
    if (r.find(std::type_index(typeid(PlayProbe)))) return;
    r.add<PlayProbe>("PlayProbe")
        .field("label", &PlayProbe::label)
        .field("output", &PlayProbe::output)
        .field("report_tilt", &PlayProbe::report_tilt)
        .field("calls", &PlayProbe::calls)
        .field("text", &PlayProbe::text)
        .handler("hit", &PlayProbe::hit)
        .handler("hit_int", &PlayProbe::hit_int)
        .handler("hit_float", &PlayProbe::hit_float)
        .handler("hit_bool", &PlayProbe::hit_bool)
        .handler("hit_vec2", &PlayProbe::hit_vec2)
        .handler("hit_text", &PlayProbe::hit_text)
        .handler("hit_object", &PlayProbe::hit_object)
        .handler("reset", &PlayProbe::reset);
}

}  // namespace wz
