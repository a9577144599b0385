// Level 21 reads the phone's clock the way a twelve-hour dial does.
#include <gtest/gtest.h>

#include <string>

#include "core/level_script.h"
#include "core/register_game_types.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_catalog.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// Loads the layout of level 21 onto a bare engine, without the game's screens, and checks its
// answer against a clock set by the test. The fixture registers the game's types before any layout
// is loaded, and the set-up steps one frame so that the level has started before a handler is
// called. Each case then sets the time, writes the four digits and calls the OK handler, and the
// result is read from the script's flag and the wrong mark.
constexpr float kFrame = 1 / 60.f;

std::string source_path(const std::string& relative) {
    return std::string(WIZZLE_SOURCE_DIR) + "/" + relative;
}

class LevelFixture {
protected:
    LevelFixture() {
        register_game_types();
        sprites_ = std::make_unique<SpriteCatalog>(root_path_resolver(WIZZLE_SOURCE_DIR));
        // The checker looks sprites up through this fixture, so sprites_ has to outlive the
        // loader; declaring loader_ after it ensures that, since members are destroyed in reverse
        // order.
        loader_.set_sprite_checker(
            [this](std::string_view name) { return sprites_->find(std::string(name)) != nullptr; });
    }

    LayoutResult load(int n, GameObject* parent) {
        return loader_.load_file(source_path("content/levels/Level-" + std::to_string(n) + ".json"),
                                 parent);
    }

    // A parent covering the screen, as the play area does.
    GameObject* screen() {
        GameObject* s = engine_.scene().create("Screen", engine_.scene().root());
        // Anchors at opposite corners with no size delta make the rect exactly as large as its
        // parent.
        s->rect().set_anchors({0, 0}, {1, 1});
        s->rect().set_size_delta({0, 0});
        return s;
    }

    // Gives null both for an unregistered type name and for a root without that component; the
    // set-up's assertion catches either.
    static Component* script_of(GameObject& root, int n) {
        const TypeInfo* info = TypeRegistry::instance().find("Level" + std::to_string(n));
        return info ? root.get_component(*info) : nullptr;
    }

    Engine engine_;
    std::unique_ptr<SpriteCatalog> sprites_;
    LayoutLoader loader_;
};

// ---- Level 21: the clock ----

struct ClockCase {
    // Time of day as HH:MM:SS, joined to a fixed date in the test.
    const char* now;
    const char* digits;  // hour tens, hour units, minute tens, minute units
    bool passes;
};

class Level21Clock : public LevelFixture, public ::testing::TestWithParam<ClockCase> {
protected:
    void SetUp() override {
        LayoutResult r = load(21, screen());
        ASSERT_TRUE(r.ok()) << r.error_text();
        root_ = r.root;
        engine_.step(kFrame);  // the level starts
        script_ = dynamic_cast<LevelScript*>(script_of(*root_, 21));
        ASSERT_NE(script_, nullptr);
    }

    Text* digit(int i) {
        // Object names count from 1 and the index from 0, so digit(0) is "numText (1)".
        GameObject* g = root_->find("numText (" + std::to_string(i + 1) + ")");
        return g ? g->get_component<Text>() : nullptr;
    }

    // Expects at least four characters, one for each digit object.
    void set_digits(const std::string& digits) {
        for (int i = 0; i < 4; ++i) digit(i)->set_text(std::string(1, digits[i]));
    }

    GameObject* root_ = nullptr;
    LevelScript* script_ = nullptr;
};

TEST_P(Level21Clock, ComparesOnATwelveHourDial) {
    const ClockCase& c = GetParam();
    ASSERT_TRUE(engine_.services().clock.set(std::string("2026-05-14T") + c.now));
    set_digits(c.digits);
    ASSERT_TRUE(call_handler(*script_, "OnOkButtonClick", {}));
    EXPECT_EQ(script_->isPassed, c.passes);
    EXPECT_EQ(root_->find("wrong")->active_self(), !c.passes);
}

// An afternoon hour may be entered either way, so 14:05 accepts 0205 and 1405, and 01:15 also
// accepts 1315. The twelve o'clock hours are not interchangeable: 00:30 refuses 1230 and 12:10
// refuses 0010. Seconds play no part, as 09:59:59 still matches 0959.
INSTANTIATE_TEST_SUITE_P(
    Times, Level21Clock,
    ::testing::Values(ClockCase{"14:05:00", "0205", true}, ClockCase{"14:05:00", "1405", true},
                      ClockCase{"14:05:00", "0250", false}, ClockCase{"20:50:00", "2050", true},
                      ClockCase{"20:50:00", "0850", true}, ClockCase{"00:30:00", "0030", true},
                      ClockCase{"00:30:00", "1230", false}, ClockCase{"12:10:00", "1210", true},
                      ClockCase{"12:10:00", "0010", false}, ClockCase{"01:15:00", "1315", true},
                      ClockCase{"09:59:59", "0959", true}));

// This runs once without a parameter, so it must not call GetParam(). The handlers are told which
// digit to change by the Text's object id.
TEST_F(Level21Clock, DigitsWrapRoundAtBothEnds) {
    Text* first = digit(0);
    first->set_text("9");
    ASSERT_TRUE(
        call_handler(*script_, "OnAddButtonClick", Value(static_cast<const Object*>(first)->id())));
    EXPECT_EQ(first->text, "0");
    ASSERT_TRUE(
        call_handler(*script_, "OnSubButtonClick", Value(static_cast<const Object*>(first)->id())));
    EXPECT_EQ(first->text, "9");
}

}  // namespace
}  // namespace wz::game
