// FireTrigger1–3: what each kind does when a contact with a "Target", "Block" or untagged area
// begins, persists and ends, through real collider contacts.
#include "toolkit/fire_triggers.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/physics/collider2d.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// Loads a small level for each table row, moves a collider onto the stream and away again, and
// compares logs, bus events and the line's scale with that row. The collider starts apart from the
// stream, and the probes are set up before the two meet. Three phases follow in order: one frame
// for the start of contact, a run of frames while it lasts, and another run after it ends.
constexpr int kStayFrames = 30;  // half a second: every stream tween has finished
constexpr int kSettleFrames = 30;
constexpr float kScaleTolerance = 0.01f;
constexpr Vec2 kAway{100, 100};

// Counts only lines equal to kContactLog, so other log output does not disturb the result.
int contact_lines() {
    const auto& lines = Log::recent();
    return int(std::count(lines.begin(), lines.end(), std::string(kContactLog)));
}

// One row of expectations. Log counts are per phase, since the log is cleared between them, and
// stay_stays is what the lasting contact adds to enter_stays.
struct Case {
    const char* kind;
    const char* tag;
    // After the contact begins.
    int enter_logs, enter_stays;
    // Over kStayFrames frames of contact.
    int stay_logs, stay_stays;
    float stay_scale;
    // After it ends.
    int exits;
    float exit_scale;
};

// For example, FireTrigger2 with "Target" expects nothing on the first frame, then 30 logs and 30
// stay events over 30 frames with the line at 0.85, then one exit event and the line back at 1.
// FireTrigger3 differs from FireTrigger1 only in its exit scale of 1.2.
const Case kCases[] = {
    {"FireTrigger1", "Target", 1, 1, 0, 0, 1.f, 1, 1.f},
    {"FireTrigger1", "Block", 1, 0, 0, 0, 0.85f, 0, 1.f},
    {"FireTrigger1", "", 1, 0, 0, 0, 1.f, 0, 1.f},
    {"FireTrigger2", "Target", 0, 0, kStayFrames, kStayFrames, 0.85f, 1, 1.f},
    {"FireTrigger2", "Block", 0, 0, kStayFrames, 0, 0.85f, 0, 1.f},
    {"FireTrigger3", "Target", 1, 1, 0, 0, 1.f, 1, 1.2f},
    {"FireTrigger3", "Block", 1, 0, 0, 0, 0.85f, 0, 1.2f},
};

class FireTriggersTest : public ToolkitTest {};

TEST_F(FireTriggersTest, ContactsScaleTheStreamAndTellTheLevelAsEachKindSays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.kind) + " with \"" + c.tag + "\"");
        // The kind and tag are spliced into the JSON, and "line" names the sibling whose scale is
        // checked.
        const std::string layout = std::string(R"({
          "name": "Level-231", "rect": {"anchor": "stretch", "size": [0, 0]},
          "children": [
            {"name": "Line", "rect": {"pos": [0, -300], "size": [300, 20]}},
            {"name": "Stream", "rect": {"size": [200, 200]},
             "components": [{"type": "Collider2D", "is_trigger": true},
                            {"type": ")") +
                                   c.kind + R"(", "line": "Line"}]},
            {"name": "Other", "tag": ")" +
                                   c.tag + R"(", "rect": {"size": [100, 100]},
             "components": [{"type": "Collider2D"}]}
          ]})";
        GameObject* root = load(layout);
        GameObject* line = root->find("Line");
        GameObject* other = root->find("Other");
        // Moved away before the first frame, so no contact can begin before the probes listen.
        other->rect().set_world_position(kAway);
        frame();
        BusProbe<> stays(EventCenterType::StayTarget);
        BusProbe<> exits(EventCenterType::ExitTarget);
        Log::clear_recent();

        other->rect().set_world_position(kScreenCenter);
        frame();
        EXPECT_EQ(contact_lines(), c.enter_logs) << "contact begins";
        EXPECT_EQ(stays.count, c.enter_stays) << "contact begins";

        Log::clear_recent();
        frame(kStayFrames);
        EXPECT_EQ(contact_lines(), c.stay_logs) << "contact persists";
        // Unlike the log, the probe is not cleared between phases, so its count includes the
        // events from the first frame.
        EXPECT_EQ(stays.count, c.enter_stays + c.stay_stays) << "contact persists";
        EXPECT_NEAR(line->rect().local_scale().x, c.stay_scale, kScaleTolerance);
        EXPECT_EQ(exits.count, 0);

        other->rect().set_world_position(kAway);
        // The exit event and the scale tween both fall within these frames, so the scale is read
        // at rest.
        frame(kSettleFrames);
        EXPECT_EQ(exits.count, c.exits) << "contact ends";
        EXPECT_NEAR(line->rect().local_scale().x, c.exit_scale, kScaleTolerance);
        EXPECT_EQ(line->rect().local_scale().y, 1.f) << "only the stream's length changes";

        // The next row's stream takes the same place, so this one must be gone or the moved
        // collider would touch both.
        scene.destroy(root);
        frame();
    }
}

}  // namespace
}  // namespace wz::game
