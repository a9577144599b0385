// The play script's checks: each expect compared with the live game, a failure saying what it
// expected and what it saw.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/play/play_runner.h"
#include "platform/play/play_targets.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

namespace wz {
namespace {

// This must quote exactly as PlayPrefValue::describe does, because the pref check compares the two
// results as strings.
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The text a target shows: the first of its components with a text field (a label, a field).
const std::string* shown_text(GameObject& object, std::string& storage) {
    // A component is passed over unless its text field is a string with a getter, and the search
    // moves on to the next one.
    for (const auto& c : object.components()) {
        const FieldInfo* f = c->type().field("text");
        if (!f || f->kind != ValueKind::String || !f->get) continue;
        Value v = f->get(*c);
        if (const std::string* s = v.as<std::string>()) {
            // s points into v, which is gone after this pass of the loop, so the text is copied
            // into the caller's storage. An empty text still gives a non-null result; null means
            // that no component had a text to read.
            storage = *s;
            return &storage;
        }
    }
    return nullptr;
}

std::string describe_pref(const PrefsStore& prefs, const std::string& key) {
    // This test must come first: a missing key would also return both defaults and so look like a
    // text.
    if (!prefs.has_key(key)) return "none";
    // A key read as the wrong kind gives the default, so two defaults tell the kinds apart.
    const int a = prefs.get_int(key, 0), b = prefs.get_int(key, 1);
    // A stored 7 reads as 7 both times and is an integer. A stored text reads as 0 and then as 1,
    // so the two differ.
    if (a == b) return std::to_string(a);
    return quoted(prefs.get_string(key));
}

}  // namespace

bool PlayRunner::resolve_object(const std::string& at, const PlayTarget& target,
                                ResolvedTarget& out) {
    if (!resolve_target(at, target, out)) return false;
    // Resolving can succeed without an object, as for a screen point. Callers use out.object
    // without testing it, so that case has to end here.
    if (!out.object) return fail(at, "needs an object, not the point " + target.text);
    return true;
}

// A check that ran and did not match goes to expect_failed with what was wanted and what was seen.
// One that could not be made, for lack of an object or a text, goes to fail.
bool PlayRunner::step_expect(const PlayStatement& s, const std::string& where,
                             const std::string& at) {
    switch (s.op) {
        case PlayOp::ExpectPass:
        case PlayOp::ExpectNoPass: {
            const bool passed = host_.level_passed(*engine_);
            const bool want = s.op == PlayOp::ExpectPass;
            if (passed == want) return true;
            return expect_failed(where, want ? "the level's pass" : "no pass",
                                 passed ? "the level's pass" : "no pass");
        }
        case PlayOp::ExpectState: {
            const std::string state = host_.game_state(*engine_);
            return state == s.word || expect_failed(where, "state " + s.word, "state " + state);
        }
        case PlayOp::ExpectMode: {
            const std::string mode = host_.game_mode(*engine_);
            return mode == s.word || expect_failed(where, "mode " + s.word, "mode " + mode);
        }
        case PlayOp::ExpectKeys: {
            const int keys = host_.keys(*engine_);
            return keys == s.number || expect_failed(where, std::to_string(s.number) + " keys",
                                                     std::to_string(keys) + " keys");
        }
        case PlayOp::ExpectPref: {
            const std::string saw = describe_pref(*engine_->services().prefs, s.word);
            const std::string want = s.pref.describe();
            // The described values are compared, so expecting 5 does not match a stored text 5,
            // which carries quotes, and expecting none matches a missing key.
            return saw == want || expect_failed(where, "pref " + s.word + " " + want,
                                                "pref " + s.word + " " + saw);
        }
        case PlayOp::ExpectVisible:
        case PlayOp::ExpectHidden: {
            ResolvedTarget t;
            if (!resolve_object(at, s.target, t)) return false;
            // Only the active state counts; being covered or off screen is not looked at. The
            // target must resolve for hidden as well, so an object that cannot be found does not
            // pass as hidden.
            const bool visible = t.object->active_in_hierarchy();
            const bool want = s.op == PlayOp::ExpectVisible;
            if (visible == want) return true;
            return expect_failed(where, s.target.text + (want ? " visible" : " hidden"),
                                 visible ? "it visible" : "it hidden");
        }
        case PlayOp::ExpectText: {
            ResolvedTarget t;
            if (!resolve_object(at, s.target, t)) return false;
            std::string storage;
            const std::string* text = shown_text(*t.object, storage);
            if (!text) return fail(at, s.target.text + " shows no text");
            // The whole text must match exactly, including case and spaces.
            return *text == s.word ||
                   expect_failed(where, "text " + quoted(s.word), "text " + quoted(*text));
        }
        case PlayOp::ExpectHaptic: {
            const std::vector<HapticKind> seen =
                engine_->services().haptics.take_since_last_check();
            const auto want = HapticKind(s.number);
            // One match anywhere is enough; order, repeats and other kinds in the list make no
            // difference.
            if (std::find(seen.begin(), seen.end(), want) != seen.end()) return true;
            std::string saw;
            for (HapticKind k : seen)
                saw += (saw.empty() ? "" : ", ") + std::string(haptic_kind_name(k));
            return expect_failed(where, "haptic " + std::string(haptic_kind_name(want)),
                                 saw.empty() ? "no haptic" : "haptic " + saw);
        }
        case PlayOp::ExpectLog: {
            if (Log::contains(s.word)) return true;
            const auto& recent = Log::recent();
            // Calling back() on an empty list is undefined, so an empty log gets a message of its
            // own.
            return expect_failed(
                where, "a log line containing " + quoted(s.word),
                recent.empty() ? "no log lines" : "none (last: " + quoted(recent.back()) + ")");
        }
        // An op without a case above ends here, so a new expect needs a case in this switch as
        // well as a branch in parse_expect.
        default:
            return fail(at, "cannot run this statement");
    }
}

}  // namespace wz
