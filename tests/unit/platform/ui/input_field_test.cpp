// Text fields: focus, typing through the engine's input, content checks, limit and edit events.
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "widget_fixture.h"

namespace wz {
namespace {

// Types into text fields both through the engine's input queue, as a player would, and by direct
// calls such as focus() and append_text(). Queued events take effect in frame(), so the helpers
// queue and then step. A field's listeners append to the fixture's lists of changes, ended edits
// and submits, and the tests compare these lists to check the order and number of events as well
// as the text.
constexpr Vec2 kCenter{375, 667};

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Done before make_field(), which adds a Text component.
        register_text_type(TypeRegistry::instance());
        field = make_field("Answer", kCenter);
        frame();
    }

    // Builds a field with its text and placeholder as children, and hooks up the three events. All
    // fields made here report into the same three lists, so a test with two fields sees their
    // events together.
    InputField* make_field(const char* name, Vec2 center) {
        GameObject* o = element(name, center, {400, 100});
        o->add_component<Swatch>();
        auto* f = o->add_component<InputField>();
        f->text_component = element("Text", center, {380, 80}, o)->add_component<Text>();
        f->placeholder = element("Placeholder", center, {380, 80}, o);
        f->on_value_changed.add_listener(
            [this](const Value& v) { changes.push_back(*v.as<std::string>()); });
        // The event carries the field's whole text, and the dereference relies on that value being
        // a string.
        f->on_end_edit.add_listener(
            [this](const Value& v) { ends.push_back(*v.as<std::string>()); });
        f->on_submit.add_listener(
            [this](const Value& v) { submits.push_back(*v.as<std::string>()); });
        return f;
    }

    // A tap on the field as the player makes it: down one frame, up the next.
    void tap(Vec2 p) {
        engine.input().queue(InputEvent::finger_down(0, p));
        frame();
        engine.input().queue(InputEvent::finger_up(0, p));
        frame();
    }

    // One character a frame, as a phone's keyboard sends them, then Done.
    void type(const std::string& chars) {
        for (char c : chars) {
            // One byte makes one event, so this helper suits ASCII text; the multi-byte cases go
            // through append_text() instead.
            engine.input().queue(InputEvent::typed(std::string(1, c)));
            frame();
        }
        // The Return key ends the edit and submits it. With no field focused it does neither.
        engine.input().queue(InputEvent::key_down("Return"));
        engine.input().queue(InputEvent::key_up("Return"));
        frame();
    }

    using Strings = std::vector<std::string>;
    InputField* field = nullptr;
    Strings changes, ends, submits;
};

TEST_F(InputFieldTest, TypingRaisesAChangePerCharacterAndOneEndEdit) {
    tap(kCenter);
    ASSERT_TRUE(field->is_focused());
    type("802");
    // A change event carries the full text so far, not the character just typed.
    EXPECT_EQ(changes, (Strings{"8", "80", "802"}));
    EXPECT_EQ(ends, (Strings{"802"}));
    EXPECT_EQ(submits, (Strings{"802"}));
    EXPECT_FALSE(field->is_focused());
    EXPECT_EQ(field->text_component->text, "802");
    EXPECT_FALSE(field->placeholder->active_self());
}

// Even the Return at the end of type() must raise nothing here, since there is no edit to end.
TEST_F(InputFieldTest, UnfocusedFieldIgnoresTyping) {
    type("12");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(ends.empty()) << "no edit was going on";
}

TEST_F(InputFieldTest, ContentTypeAndLimitDecideWhatGetsIn) {
    struct Case {
        ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 means no limit. A minus sign counts only at the front, so "8a0-21" loses it and
    // "-7-" keeps the first. Decimal takes either a point or a comma as separator, but just the
    // first one: "0.35.8,9" becomes "0.3589".
    const Case cases[] = {
        {ContentType::Standard, 0, "a b!", "a b!"},
        {ContentType::Standard, 3, "hello", "hel"},
        {ContentType::Standard, 2, "\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9"},  // characters, not bytes
        {ContentType::Integer, 0, "8a0-21", "8021"},
        {ContentType::Integer, 0, "-7-", "-7"},
        {ContentType::Decimal, 0, "0.35.8,9", "0.3589"},
        {ContentType::Decimal, 0, "-0,5x", "-0,5"},
    };
    for (const Case& c : cases) {
        // The one field serves all cases, so its text is emptied before the new rules apply, and
        // the edit is closed at the end so that the next focus() starts a new one.
        field->clear();
        field->content_type = c.type;
        field->character_limit = c.limit;
        field->focus();
        field->append_text(c.typed);
        EXPECT_EQ(field->text, c.kept) << c.typed;
        field->end_edit();
    }
}

TEST_F(InputFieldTest, RejectedCharactersRaiseNoChange) {
    field->content_type = ContentType::Integer;
    field->focus();
    field->append_text("x");
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, BackspaceRemovesTheLastCharacter) {
    field->focus();
    // The last character takes two bytes. Backspace must remove both, or half a character would
    // stay behind "ab".
    field->append_text("ab\xC3\xA9");
    engine.input().queue(InputEvent::key_down("Backspace"));
    frame();
    EXPECT_EQ(field->text, "ab");
    EXPECT_EQ(changes.back(), "ab");
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEditWithoutSubmit) {
    tap(kCenter);
    engine.input().queue(InputEvent::typed("5"));
    frame();
    // The field covers y 617 to 717, so this tap is well below it.
    tap({375, 100});
    EXPECT_FALSE(field->is_focused());
    EXPECT_EQ(ends, (Strings{"5"}));
    EXPECT_TRUE(submits.empty());
}

TEST_F(InputFieldTest, FocusingAnotherFieldEndsTheFirstEdit) {
    InputField* other = make_field("Other", {375, 300});
    frame();
    tap(kCenter);
    tap({375, 300});
    EXPECT_FALSE(field->is_focused());
    EXPECT_TRUE(other->is_focused());
    EXPECT_EQ(InputField::focused_in(scene), other);
    // The first field's edit ends even though nothing was typed, and the second field's edit is
    // still open, which makes one entry in the shared list.
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, SetTextFromCodeChecksAndNotifies) {
    field->content_type = ContentType::Integer;
    // Text from code passes the same content check without any focus, and raises one change for
    // the whole string rather than one for each character.
    field->set_text("12ab3");
    EXPECT_EQ(field->text, "123");
    EXPECT_EQ(changes, (Strings{"123"}));
    field->set_text("123");
    EXPECT_EQ(changes.size(), 1u) << "no change, no event";
    // Placeholder and label are checked with no frame in between, so clearing has to update them
    // at once.
    field->clear();
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(field->placeholder->active_self());
    EXPECT_EQ(field->text_component->text, "");
}

TEST_F(InputFieldTest, NotInteractableCannotBeFocused) {
    field->interactable = false;
    tap(kCenter);
    EXPECT_FALSE(field->is_focused());
}

}  // namespace
}  // namespace wz
