// The page's events into the engine's input queue (see web_input.h).
#include "platform/backend/web/web_input.h"

#include <emscripten.h>

#include <string>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/input/keys.h"
#include "platform/ui/input_field.h"

extern "C" {
// From wizzle_events.js: starts listening, calling the entry points below.
void wz_js_listen();
void wz_js_unlisten();
void wz_js_keyboard(int show, int numeric);
}

namespace wz {
namespace {

// The instance that the page's entry points forward to. While it is null, their events are
// dropped.
WebInput* listening = nullptr;

// The values the page passes as the first argument of wz_web_pointer, so the JavaScript side must
// use the same numbers.
enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };

}  // namespace

WebInput::WebInput(Engine& engine) : engine_(engine) {
    // -1 marks a free finger slot. The slots and the listening pointer are both set before the
    // page starts sending events, which rely on them.
    pointers_.fill(-1);
    listening = this;
    wz_js_listen();
}

WebInput::~WebInput() {
    // If a newer WebInput has taken over, destroying the older one must not stop the newer one's
    // events.
    if (listening == this) {
        wz_js_unlisten();
        listening = nullptr;
    }
}

// Compares the current focus with the last state sent, so the page is called only when typing
// begins or ends and not on each step.
void WebInput::before_step(Engine& engine) {
    const InputField* field = InputField::focused_in(engine.scene());
    if ((field != nullptr) == typing_) return;
    typing_ = field != nullptr;
    const bool numeric = field && (field->content_type == ContentType::Integer ||
                                   field->content_type == ContentType::Decimal);
    wz_js_keyboard(typing_, numeric);
}

// Gives browser pointer ids small finger numbers. Ids 5 and 9 become fingers 0 and 1; once 5
// lifts, a new id 12 takes 0. Existing ids are looked up first, so a repeated press keeps its
// finger. Returns -1 for an unknown id without claim, or when all the slots are taken.
int WebInput::finger_for(int pointer_id, bool claim) {
    for (int f = 0; f < kFingers; ++f)
        if (pointers_[size_t(f)] == pointer_id) return f;
    if (!claim) return -1;
    for (int f = 0; f < kFingers; ++f) {
        if (pointers_[size_t(f)] == -1) {
            pointers_[size_t(f)] = pointer_id;
            return f;
        }
    }
    return -1;
}

void WebInput::pointer(int kind, int pointer_id, float x, float y) {
    const Vec2 at{x, y};
    Input& input = engine_.input();
    if (kind == kDown) {
        const int f = finger_for(pointer_id, true);
        if (f >= 0) input.queue(InputEvent::finger_down(f, at));
        return;
    }
    // Only a press claims a slot; other events just look theirs up.
    int f = finger_for(pointer_id, false);
    if (kind == kMove) {
        // A mouse moving with no button down hovers as finger 0, as in the window.
        if (f < 0 && pointer_id == 0) f = 0;
        if (f >= 0) input.queue(InputEvent::finger_move(f, at));
        return;
    }
    // An up or cancel from a pointer that holds no finger is ignored, such as one pressed when the
    // slots were full.
    if (f < 0) return;
    input.queue(kind == kUp ? InputEvent::finger_up(f, at) : InputEvent::finger_cancel(f));
    // Frees the slot for the next press; without this, the fingers would run out after kFingers
    // touches.
    pointers_[size_t(f)] = -1;
}

// Names that canonical_key_name does not recognise are dropped, and a null name is not passed on
// to it.
void WebInput::key(bool down, const char* name) {
    std::optional<std::string> key = canonical_key_name(name ? name : "");
    if (!key) return;
    engine_.input().queue(down ? InputEvent::key_down(*key) : InputEvent::key_up(*key));
}

void WebInput::text(const char* utf8) {
    if (utf8 && *utf8) engine_.input().queue(InputEvent::typed(utf8));
}

void WebInput::motion(float x, float y, float z) {
    engine_.input().queue(InputEvent::tilt({x, y, z}));
}

void WebInput::focus(bool gained) {
    engine_.input().queue(InputEvent::focus(gained));
}

// Queues both halves of a key press, so Escape is not left held down.
void WebInput::back() {
    key(true, "Escape");
    key(false, "Escape");
}

}  // namespace wz

extern "C" {

// EMSCRIPTEN_KEEPALIVE keeps these functions in the build for JavaScript to call, though no C++
// here does. The null check covers a call that arrives when no WebInput exists.
EMSCRIPTEN_KEEPALIVE void wz_web_pointer(int kind, int pointer_id, float x, float y) {
    if (wz::listening) wz::listening->pointer(kind, pointer_id, x, y);
}
EMSCRIPTEN_KEEPALIVE void wz_web_key(int down, const char* name) {
    if (wz::listening) wz::listening->key(down != 0, name);
}
EMSCRIPTEN_KEEPALIVE void wz_web_text(const char* utf8) {
    if (wz::listening) wz::listening->text(utf8);
}
EMSCRIPTEN_KEEPALIVE void wz_web_motion(float x, float y, float z) {
    if (wz::listening) wz::listening->motion(x, y, z);
}
EMSCRIPTEN_KEEPALIVE void wz_web_focus(int gained) {
    if (wz::listening) wz::listening->focus(gained != 0);
}
EMSCRIPTEN_KEEPALIVE void wz_web_back() {
    if (wz::listening) wz::listening->back();
}

}  // extern "C"
