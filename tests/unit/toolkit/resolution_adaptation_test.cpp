// ResolutionAdaptation: the strict tall-screen test and the nineteen moved controls.
#include "toolkit/resolution_adaptation.h"

#include "platform/services/services.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// Checks where a set of controls ends up on screens of different shapes. The layout is generated
// from the same table that holds the expected positions, so each control is created, bound to its
// field and checked under one name. A case sets the device size first, then loads the layout and
// steps a frame before reading positions. This starting position must match the [1, 1] written in
// the layouts.
constexpr Vec2 kDesigned{1, 1};

struct Expected {
    const char* name;
    Vec2 tall;
};

// These are final positions, not offsets: levelText goes from (1, 1) to (0, -116).
const Expected kElements[] = {
    {"levelText", {0, -116}},
    {"skinButton", {182, -116}},
    {"backButton", {81, -116}},
    {"keyButton", {-131, -116}},
    {"hintButton", {-110, -224}},
    {"skipButton", {92, -224}},
    {"videoButton", {-261, -224}},
    {"achTitle", {0, -90}},
    {"achScrollRect", {0, -190}},
    {"cha1Title", {0, -190}},
    {"cha2Title", {0, -190}},
    {"cha3Title", {0, -190}},
    {"cha4Title", {0, -190}},
    {"cha5Title", {0, -190}},
    {"cup1", {6, -42}},
    {"cup2", {6, -42}},
    {"cup3", {6, -42}},
    {"cup4", {6, -42}},
    {"cup5", {6, -42}},
};

std::string main_ui_layout() {
    std::string fields, children;
    for (const Expected& e : kElements) {
        // Both lists grow together, so one test puts the comma before every entry but the first.
        if (!fields.empty()) fields += ", ", children += ", ";
        // The name serves as both the field and its value, giving "cup1": "cup1", which refers to
        // the child of that name added below.
        fields += std::string("\"") + e.name + "\": \"" + e.name + "\"";
        children += std::string(R"({"name": ")") + e.name + R"(", "rect": {"pos": [1, 1]}})";
    }
    return R"({"name": "UI", "rect": {"anchor": "stretch", "size": [0, 0]},
               "components": [{"type": "ResolutionAdaptation", )" +
           fields + "}], \"children\": [" + children + "]}";
}

class ResolutionAdaptationTest : public ToolkitTest {};

TEST_F(ResolutionAdaptationTest, OnlyScreensMoreThanTwiceAsTallAsWideMoveTheControls) {
    struct Case {
        int width, height;
        bool moves;
    };
    // The limit is strict: 1500 is exactly twice 750 and moves nothing, while 1501 does. The 1080
    // wide pair checks the same edge at 2160 and 2161.
    const Case cases[] = {
        {750, 1334, false}, {750, 1500, false}, {1080, 2160, false},
        {750, 1501, true},  {1125, 2436, true}, {1080, 2161, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size is set before the layout loads, so the component already finds it on its first
        // frame.
        engine.services().device.screen_width = c.width;
        engine.services().device.screen_height = c.height;
        GameObject* ui = load(main_ui_layout());
        frame();
        for (const Expected& e : kElements)
            EXPECT_EQ(ui->find(e.name)->rect().anchored_position(), c.moves ? e.tall : kDesigned)
                << e.name;
        scene.destroy(ui);
        frame();
    }
}

TEST_F(ResolutionAdaptationTest, UnsetElementsAreSkipped) {
    // Only the height changes, so the test relies on the device's default width being under 1000.
    engine.services().device.screen_height = 2000;
    // Only cup3 is bound and the other fields stay unset, so its move shows that the gaps before
    // it did not stop the work.
    GameObject* ui = load(R"({"name": "UI", "components": [
        {"type": "ResolutionAdaptation", "cup3": "cup3"}],
        "children": [{"name": "cup3", "rect": {"pos": [1, 1]}}]})");
    frame();
    EXPECT_EQ(ui->find("cup3")->rect().anchored_position(), (Vec2{6, -42}));
}

}  // namespace
}  // namespace wz::game
