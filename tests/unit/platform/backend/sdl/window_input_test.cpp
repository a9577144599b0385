// The desktop's phone stand-ins: window points land on the logical screen through the
// letter-box, and the mouse, touches, wheel, keys and focus become the fingers, tilt and app
// focus the help promises.
#include "platform/backend/sdl/window_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_renderer.h"
#include "platform/input/input.h"
#include "platform/input/keys.h"

namespace wz {
namespace {

// Feeds made-up SDL events to WindowInput and compares what comes out as short lines of text.
// WindowView does the geometry, turning window points with y down into logical points with y up.
// Fingers from the mouse, touches and held keys, as well as typed text and focus, come straight
// back from handle, while tilt and the wheel's pinch wait for end_of_frame. WindowInput remembers
// what is held from one call to the next, so the order of the calls within a test matters.
constexpr Vec2 kPhone{750, 1334};

// ---- the letter-box ----

struct ViewCase {
    const char* name;
    // The window is measured in points and the output in pixels; they differ on high density
    // displays, as in the 450 x 800 window with a 900 x 1600 output.
    Vec2 window, output, logical;
    Vec2 point;                         // window points
    std::optional<Vec2> logical_point;  // nothing: in a bar
};

// A 1000 x 800 window shows the phone 450 wide from x 275 to 725, with bars on both sides; a
// 450 x 1200 one shows it 800 tall from y 200 to 1000.
const ViewCase kViewCases[] = {
    {"exact fit, top left", {750, 1334}, {750, 1334}, kPhone, {0, 0}, Vec2{0, 1334}},
    {"exact fit, centre", {750, 1334}, {750, 1334}, kPhone, {375, 667}, Vec2{375, 667}},
    {"exact fit, bottom right", {750, 1334}, {750, 1334}, kPhone, {749, 1333}, Vec2{749, 1}},
    {"wide, centre", {1000, 800}, {1000, 800}, kPhone, {500, 400}, Vec2{375, 667}},
    {"wide, screen's top left corner", {1000, 800}, {1000, 800}, kPhone, {275, 0}, Vec2{0, 1334}},
    {"wide, screen's bottom right corner",
     {1000, 800},
     {1000, 800},
     kPhone,
     {724.4f, 799.4f},
     Vec2{749, 1}},
    {"wide, left bar", {1000, 800}, {1000, 800}, kPhone, {100, 400}, std::nullopt},
    {"wide, just left of the screen", {1000, 800}, {1000, 800}, kPhone, {274, 400}, std::nullopt},
    {"wide, right bar", {1000, 800}, {1000, 800}, kPhone, {900, 400}, std::nullopt},
    {"wide, just right of the screen", {1000, 800}, {1000, 800}, kPhone, {725, 400}, std::nullopt},
    {"tall, centre", {450, 1200}, {450, 1200}, kPhone, {225, 600}, Vec2{375, 667}},
    {"tall, screen's top edge", {450, 1200}, {450, 1200}, kPhone, {0, 200}, Vec2{0, 1334}},
    {"tall, top bar", {450, 1200}, {450, 1200}, kPhone, {225, 100}, std::nullopt},
    {"tall, bottom bar", {450, 1200}, {450, 1200}, kPhone, {225, 1100}, std::nullopt},
    {"outside the window", {450, 1200}, {450, 1200}, kPhone, {-5, 600}, std::nullopt},
    {"high density: points are half the pixels",
     {450, 800},
     {900, 1600},
     kPhone,
     {225, 400},
     Vec2{375, 667}},
    {"a taller phone in the default window",
     {450, 800},
     {450, 800},
     Vec2{750, 1624},
     {224.5f, 400},
     Vec2{375, 812}},
};

TEST(WindowViewTest, MapsWindowPointsThroughTheLetterBoxWithYUp) {
    for (const ViewCase& c : kViewCases) {
        SCOPED_TRACE(c.name);
        WindowView view(c.window, c.output, c.logical);
        std::optional<Vec2> got = view.to_logical(c.point);
        // Both must agree on whether there is a point at all, so past the check on got both
        // optionals can be read.
        ASSERT_EQ(got.has_value(), c.logical_point.has_value());
        if (!got) continue;
        // One logical unit of slack, because the fit is rarely whole: at 800 tall the 750 units of
        // width come to 449.8 pixels.
        EXPECT_NEAR(got->x, c.logical_point->x, 1.0);
        EXPECT_NEAR(got->y, c.logical_point->y, 1.0);
    }
}

TEST(WindowViewTest, ClampedMappingHoldsDraggedFingersOnTheScreensEdge) {
    WindowView view({1000, 800}, {1000, 800}, kPhone);
    // Window x 100 lies in the left bar, so x stops at exactly 0 while y, which is inside, is
    // mapped as usual.
    EXPECT_EQ(view.to_logical_clamped({100, 400}).x, 0);
    EXPECT_NEAR(view.to_logical_clamped({100, 400}).y, 667, 0.5);
    // Each axis is held on its own: 1200 is past the right edge and gives 750, and -50 is above
    // the top, which is 1334 with y up.
    EXPECT_EQ(view.to_logical_clamped({1200, -50}), Vec2(750, 1334));
    EXPECT_EQ(view.to_logical_clamped({600, 900}).y, 0);
}

// The mapping must agree with where the renderer really puts the picture, pixel for pixel at
// the screen's edges, or clicks near an edge miss what the player sees.
TEST(WindowViewTest, AgreesWithWhereTheRendererPresentsTheScreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The first two have bars at the sides and above and below. The others do not divide evenly:
    // 451 x 799 leaves side bars of about one pixel, and 333 x 1000 makes the screen 592.3 pixels
    // tall, so rounding shows.
    const SDL_Point windows[] = {{1000, 800}, {450, 1200}, {451, 799}, {333, 1000}};
    for (SDL_Point size : windows) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        {
            SdlRenderer::Options options;
            options.letterbox = true;
            // The inner scope ends this object's life before the SDL renderer it was given is
            // destroyed further down.
            SdlRenderer renderer(sdl, options);
            // Only the logical screen turns white, so a pixel's brightness tells the screen from
            // the bars.
            renderer.begin_frame(Color{1, 1, 1, 1});
            renderer.end_frame();
        }
        WindowView view(Vec2(float(size.x), float(size.y)), Vec2(float(size.x), float(size.y)),
                        kPhone);
        // The pitch is a row's length in bytes and may include padding, so the row is found in
        // bytes before it is read as 32-bit pixels.
        auto white = [&](int x, int y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            Uint8 r, g, b;
            SDL_GetRGB(row[x], surface->format, &r, &g, &b);
            return r > 128;
        };
        // Every column is tried but only one row in seven, which follows the side edges to the
        // pixel and keeps the number of checks down.
        for (int y = 0; y < size.y; y += 7)
            for (int x = 0; x < size.x; ++x) {
                // The pixel's centre decides, as it does for the renderer's copy.
                bool on_screen = view.to_logical({x + 0.5f, y + 0.5f}).has_value();
                ASSERT_EQ(white(x, y), on_screen) << "at " << x << "," << y;
            }
        // The software renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
}

// ---- events ----

SDL_Event mouse_button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL reports whole notches in y and fractions in preciseY, so both are set; 0.5 would give 0 and
// 0.5. Flipped means the values carry the opposite sign to a normal wheel.
SDL_Event wheel(float notches, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = int(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// SDL gives touch positions as fractions of the window, so 0.575 across 1000 points is x 575,
// which is logical 500, and 0.05 is x 50, in the left bar.
SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The scancode is the key's place on the keyboard and the keycode what the layout makes of it.
// Tests give the scancode where the place decides, as for the digit keys.
SDL_Event key(bool down, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN,
              bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copying one byte less than the buffer holds leaves the last zero of the cleared event in
    // place, so the text is terminated even when it is cut short.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Gives one line for an event, such as "down 0 375,667". Positions are rounded to whole units so
// that the expectations need not spell out the fractions the scaling leaves.
std::string describe(const InputEvent& e) {
    auto at = [](Vec2 p) {
        return " " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    };
    auto g = [](float v) {
        char buf[16];
        // Rounds to two decimals, and adding zero turns a negative zero into a plain one;
        // otherwise an upright phone could read "-0,-1,0".
        std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100 + 0.f);
        return std::string(buf);
    };
    switch (e.kind) {
        case InputEventKind::FingerDown:
            return "down " + std::to_string(e.finger) + at(e.position);
        case InputEventKind::FingerMove:
            return "move " + std::to_string(e.finger) + at(e.position);
        case InputEventKind::FingerUp:
            return "up " + std::to_string(e.finger) + at(e.position);
        case InputEventKind::FingerCancel:
            return "cancel " + std::to_string(e.finger);
        case InputEventKind::KeyDown:
            return "key down " + e.text;
        case InputEventKind::KeyUp:
            return "key up " + e.text;
        case InputEventKind::Text:
            return "text " + e.text;
        case InputEventKind::Acceleration:
            return "tilt " + g(e.acceleration.x) + "," + g(e.acceleration.y) + "," +
                   g(e.acceleration.z);
        case InputEventKind::FocusLost:
            return "focus lost";
        case InputEventKind::FocusGained:
            return "focus gained";
    }
    return "?";
}

using Lines = std::vector<std::string>;

// A 1000 x 800 window: the phone is 450 wide from x 275, so window x 500 is logical 375 and
// window y 400 is logical 667; x 100 is in the left bar.
class WindowInputTest : public testing::Test {
protected:
    void SetUp() override { input_.set_view(WindowView({1000, 800}, {1000, 800}, kPhone)); }

    // One SDL event may give no engine events or several, so the results are joined in order and
    // an empty list means that nothing came out.
    Lines feed(std::initializer_list<SDL_Event> events) {
        Lines out;
        for (const SDL_Event& e : events)
            for (const InputEvent& ie : input_.handle(e)) out.push_back(describe(ie));
        return out;
    }
    // Ends a frame, which is when tilt changes and the wheel's pinch fingers are reported. A test
    // that skips it finds the pending change in its next call.
    Lines frame() {
        Lines out;
        for (const InputEvent& ie : input_.end_of_frame()) out.push_back(describe(ie));
        return out;
    }

    WindowInput input_;
};

TEST_F(WindowInputTest, TheMouseIsFingerZeroAndDragsStayOnTheScreen) {
    EXPECT_EQ(feed({mouse_motion(500, 400)}), Lines{"move 0 375,667"});  // hovering
    EXPECT_EQ(feed({mouse_motion(100, 400)}), Lines{});                  // hovering a bar
    EXPECT_EQ(feed({mouse_button(true, 100, 400)}), Lines{});            // pressing a bar
    EXPECT_EQ(feed({mouse_button(false, 100, 400)}), Lines{});
    // A drag that began on the screen goes on over the bars and outside the window, held to the
    // edge: x 575 is (575 - 275) / 0.6 = 500, x 100 becomes 0, and 1100,900 ends in the bottom
    // right corner.
    EXPECT_EQ(feed({mouse_button(true, 500, 400), mouse_motion(575, 400), mouse_motion(100, 400),
                    mouse_button(false, 1100, 900)}),
              (Lines{"down 0 375,667", "move 0 500,667", "move 0 0,667", "up 0 750,0"}));
}

// SDL also reports touches as mouse events. Taking those as well would press twice for one touch.
TEST_F(WindowInputTest, IgnoresOtherButtonsAndTheMouseSDLMakesFromTouches) {
    EXPECT_EQ(feed({mouse_button(true, 500, 400, SDL_BUTTON_RIGHT),
                    mouse_button(true, 500, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    mouse_motion(510, 400, SDL_TOUCH_MOUSEID)}),
              Lines{});
}

TEST_F(WindowInputTest, TouchesAreFingersThroughTheSameLetterBox) {
    EXPECT_EQ(
        feed({touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f), touch(SDL_FINGERDOWN, 9, 0.575f, 0.5f),
              touch(SDL_FINGERMOTION, 9, 0.05f, 0.5f), touch(SDL_FINGERUP, 7, 0.5f, 0.5f),
              touch(SDL_FINGERUP, 9, 0.05f, 0.5f)}),
        (Lines{"down 0 375,667", "down 1 500,667", "move 1 0,667", "up 0 375,667", "up 1 0,667"}));
    // A touch that lands on a bar never becomes a finger, so its release is silent too.
    EXPECT_EQ(feed({touch(SDL_FINGERDOWN, 3, 0.1f, 0.5f), touch(SDL_FINGERUP, 3, 0.1f, 0.5f)}),
              Lines{});  // landed on a bar
}

TEST_F(WindowInputTest, ATouchWhileTheMouseIsDownGetsItsOwnFinger) {
    // The mouse holds finger 0, so the touch that follows gets the next number, 1.
    feed({mouse_button(true, 500, 400)});
    EXPECT_EQ(feed({touch(SDL_FINGERDOWN, 7, 0.575f, 0.5f)}), Lines{"down 1 500,667"});
    // Finger 0 is the mouse's, so its hovering must not move a touch holding that id.
    feed({mouse_button(false, 500, 400), touch(SDL_FINGERUP, 7, 0.575f, 0.5f),
          touch(SDL_FINGERDOWN, 8, 0.575f, 0.5f)});
    // With mouse and touch both up, the new touch has taken finger 0, and the hover stays silent
    // for as long as it holds it.
    EXPECT_EQ(feed({mouse_motion(510, 400)}), Lines{});
}

TEST_F(WindowInputTest, FingerKeysHoldAFingerWhereTheMouseWasWhileTheMouseClicksElsewhere) {
    feed({mouse_motion(500, 400)});
    // The typed "1" that follows the key press is swallowed, since the key was used as a finger
    // and not to write.
    EXPECT_EQ(feed({key(true, SDLK_1, SDL_SCANCODE_1), typed("1")}), Lines{"down 1 375,667"});
    feed({mouse_motion(575, 240)});
    // Window y 240 is 560 points above the bottom, and 560 x 1334 / 800 = 933.8.
    EXPECT_EQ(feed({key(true, SDLK_F2)}), Lines{"down 2 500,934"});
    EXPECT_EQ(
        feed({mouse_motion(335, 400), mouse_button(true, 335, 400), mouse_button(false, 335, 400)}),
        (Lines{"move 0 100,667", "down 0 100,667", "up 0 100,667"}));
    // The mouse click is over, so only the fingers held by the two keys remain.
    EXPECT_EQ(input_.fingers_down().size(), 2u);
    // The finger lifts where it was put down, although the mouse has since moved to logical x 100.
    EXPECT_EQ(feed({key(false, SDLK_1, SDL_SCANCODE_1)}), Lines{"up 1 375,667"});
    EXPECT_EQ(feed({key(false, SDLK_F2)}), Lines{"up 2 500,934"});
    EXPECT_TRUE(input_.fingers_down().empty());
}

// Pressed while the mouse drags, a finger key takes the mouse's finger over: the drag sees no
// release when the button comes up, the finger stays where it was while the mouse moves on,
// the next click is a finger of its own, and the finger comes up with the key.
TEST_F(WindowInputTest, AFingerKeyPressedMidDragTakesOverTheMousesFinger) {
    EXPECT_EQ(feed({mouse_motion(500, 400), mouse_button(true, 500, 400),
                    mouse_motion(575, 240)}),
              (Lines{"move 0 375,667", "down 0 375,667", "move 0 500,934"}));
    EXPECT_EQ(feed({key(true, SDLK_3, SDL_SCANCODE_3), typed("3")}), Lines{});
    EXPECT_EQ(feed({mouse_motion(335, 400), mouse_button(false, 335, 400)}), Lines{});
    EXPECT_EQ(feed({mouse_button(true, 335, 400), mouse_button(false, 335, 400)}),
              (Lines{"down 1 100,667", "up 1 100,667"}));
    EXPECT_EQ(feed({key(false, SDLK_3, SDL_SCANCODE_3)}), Lines{"up 0 500,934"});
    EXPECT_TRUE(input_.fingers_down().empty());
    // With no button down, 3 holds finger 3 where the mouse is, as 1 and 2 hold theirs.
    EXPECT_EQ(feed({key(true, SDLK_3, SDL_SCANCODE_3)}), Lines{"down 3 100,667"});
    EXPECT_EQ(feed({key(false, SDLK_3, SDL_SCANCODE_3)}), Lines{"up 3 100,667"});
}

TEST_F(WindowInputTest, FingerKeysGoByPositionSoTheyWorkOnEveryLayout) {
    feed({mouse_motion(500, 400)});
    // On a French keyboard the key marked 1 types '&'.
    EXPECT_EQ(feed({key(true, SDLK_AMPERSAND, SDL_SCANCODE_1)}), Lines{"down 1 375,667"});
}

// The finger lands where the mouse is, so without a place on the screen there is no press, and the
// release that follows has nothing to lift.
TEST_F(WindowInputTest, AFingerKeyNeedsTheMouseOverTheScreen) {
    EXPECT_EQ(feed({key(true, SDLK_F1), key(false, SDLK_F1)}), Lines{});  // never seen
    feed({mouse_motion(100, 400)});
    EXPECT_EQ(feed({key(true, SDLK_F1), key(false, SDLK_F1)}), Lines{});  // over a bar
}

TEST_F(WindowInputTest, WhileAFieldHasTheKeyboardDigitsTypeButFunctionKeysStillHold) {
    feed({mouse_motion(500, 400)});
    // In this mode the digit keys have to reach the game as keys and text. Function keys type no
    // character, so they can go on holding fingers.
    input_.set_typing(true);
    EXPECT_EQ(
        feed({key(true, SDLK_1, SDL_SCANCODE_1), typed("1"), key(false, SDLK_1, SDL_SCANCODE_1)}),
        (Lines{"key down 1", "text 1", "key up 1"}));
    EXPECT_EQ(feed({key(true, SDLK_F1)}), Lines{"down 1 375,667"});
    EXPECT_EQ(feed({key(false, SDLK_F1)}), Lines{"up 1 375,667"});
}

TEST_F(WindowInputTest, AHeldFingerComesUpWithItsKeyEvenAfterTypingBegan) {
    feed({mouse_motion(500, 400), key(true, SDLK_1, SDL_SCANCODE_1)});
    input_.set_typing(true);  // the finger tapped a field
    // The release goes by what the key was holding and not by the present mode; otherwise finger 1
    // would stay down for good.
    EXPECT_EQ(feed({key(false, SDLK_1, SDL_SCANCODE_1)}), Lines{"up 1 375,667"});
}

TEST_F(WindowInputTest, OnlyTheCharacterOfATakenKeyIsSwallowed) {
    feed({mouse_motion(500, 400), key(true, SDLK_1, SDL_SCANCODE_1)});
    // The press left a "1" waiting to be swallowed. Any other text passes and ends the wait, which
    // is why the "1" after it is let through.
    EXPECT_EQ(feed({typed("x")}), Lines{"text x"});
    EXPECT_EQ(feed({typed("1")}), Lines{"text 1"});  // no longer right after the key
}

struct TiltCase {
    SDL_Keycode key;
    const char* reading;
};

TEST_F(WindowInputTest, TiltKeysHoldTheirReadingAndReleasingStandsThePhoneUpright) {
    // A tilt keeps the length of gravity at 1: 0.8 sideways leaves 0.6 downwards, as 0.64 + 0.36 =
    // 1.
    const TiltCase cases[] = {
        {SDLK_LEFT, "tilt -0.8,-0.6,0"}, {SDLK_RIGHT, "tilt 0.8,-0.6,0"},
        {SDLK_UP, "tilt 0,-0.6,-0.8"},   {SDLK_DOWN, "tilt 0,-0.6,0.8"},
        {SDLK_HOME, "tilt 0,1,0"},       {SDLK_PAGEDOWN, "tilt 0,0,1"},
        {SDLK_PAGEUP, "tilt 0,0,-1"},
    };
    EXPECT_EQ(frame(), Lines{});  // upright is where the engine starts
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(feed({key(true, c.key)}), Lines{});  // not a key the game sees
        EXPECT_EQ(frame(), Lines{c.reading});
        EXPECT_EQ(frame(), Lines{});  // held: no news
        EXPECT_EQ(feed({key(false, c.key)}), Lines{});
        // Letting go is itself a change, so the upright reading is sent once. It also gives the
        // next key in the table a clean start.
        EXPECT_EQ(frame(), Lines{"tilt 0,-1,0"});
    }
}

TEST_F(WindowInputTest, TiltsCombineAndPosesOverrideThemLastPressedFirst) {
    feed({key(true, SDLK_LEFT), key(true, SDLK_UP)});
    Vec3 corner = input_.acceleration();
    // Two tilts at once are scaled back to length 1 and not simply added up, so a corner pulls no
    // harder than a single arrow.
    EXPECT_NEAR(corner.length(), 1.f, 1e-5);
    EXPECT_LT(corner.x, 0);
    EXPECT_LT(corner.z, 0);
    feed({key(true, SDLK_PAGEUP), key(true, SDLK_PAGEDOWN)});
    // The later pose wins over the earlier one and over both arrows.
    EXPECT_EQ(input_.acceleration(), kFaceDown);
    feed({key(false, SDLK_PAGEDOWN)});
    // The first pose is still held, so it takes over again and the phone does not fall back to the
    // tilt.
    EXPECT_EQ(input_.acceleration(), kFaceUp);
    feed({key(false, SDLK_PAGEUP), key(false, SDLK_UP)});
    // With the poses and the up arrow released, the left arrow held since the start is all that
    // counts.
    EXPECT_NEAR(input_.acceleration().x, -kTiltAmount, 1e-6);
}

// Turned over and tipped: the poses the pouring and tipping levels test for, which no single
// key gives (y above 0.6 or 0.7 while the screen-plane reading stays under 0.9).
TEST_F(WindowInputTest, AnArrowLeansThePhoneThatIsHeldUpsideDown) {
    struct Case {
        SDL_Keycode arrow;
        Vec3 expected;
        bool tipped_back;  // leaning out of the screen's plane, as those levels ask
    };
    const Case cases[] = {
        {SDLK_DOWN, {0, 0.8f, kUpsideDownLean}, true},
        {SDLK_UP, {0, 0.8f, -kUpsideDownLean}, true},
        {SDLK_LEFT, {-kUpsideDownLean, 0.8f, 0}, false},
    };
    for (const auto& [arrow, expected, tipped_back] : cases) {
        SCOPED_TRACE(SDL_GetKeyName(arrow));
        feed({key(true, SDLK_HOME), key(true, arrow)});
        Vec3 a = input_.acceleration();
        EXPECT_NEAR(a.x, expected.x, 1e-5);
        EXPECT_NEAR(a.y, expected.y, 1e-5);
        EXPECT_NEAR(a.z, expected.z, 1e-5);
        EXPECT_GT(a.y, 0.7f);
        // Up and down leave x at 0, so the reading in the screen's plane is just the 0.8 of y. The
        // left arrow leans within that plane and adds to it, so the limit does not apply there.
        if (tipped_back) {
            EXPECT_LT(a.xy().length(), 0.9f);
        }
        // The arrow goes first, to show that the pose comes back unleaned while its key is still
        // down.
        feed({key(false, arrow)});
        EXPECT_EQ(input_.acceleration(), kUpsideDown);
        feed({key(false, SDLK_HOME)});
    }
}

// In the 1000 x 800 window a window point is 750 / 450 logical units, so 400.2 points up is
// half the screen's height (a turn of 180 degrees) and 112.5 points sideways a quarter of its
// width (a roll of 45).
TEST_F(WindowInputTest, TheRightButtonTurnsThePhoneAsFarAsUpsideDownAndLettingGoStandsItUp) {
    struct Case {
        const char* what;
        int dx, dy;  // window points the mouse moves with the button held
        Vec3 expected;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {"a quarter turn up lays it face up", 0, -200, {0, 0, -1}},
        {"three quarters up tips it over and back", 0, -300, {0, h, -h}},
        {"further than upside down stays upside down", 0, -700, kUpsideDown},
        {"down tips the top edge towards the player", 0, 100, {0, -h, h}},
        {"sideways rolls it in the screen's plane", 112, 0, {h, -h, 0}},
        {"a roll stops on the phone's side", -900, 0, {-1, 0, 0}},
        {"rolled and tipped over together", 112, -300, {h, 0.5f, -0.5f}},
    };
    for (const auto& [what, dx, dy, expected] : cases) {
        SCOPED_TRACE(what);
        feed({mouse_motion(500, 400)});
        EXPECT_EQ(feed({mouse_button(true, 500, 400, SDL_BUTTON_RIGHT),
                        mouse_motion(500 + dx, 400 + dy)}),
                  Lines{});  // no finger touches the screen, and none hovers
        Vec3 a = input_.acceleration();
        EXPECT_NEAR(a.x, expected.x, 0.01);
        EXPECT_NEAR(a.y, expected.y, 0.01);
        EXPECT_NEAR(a.z, expected.z, 0.01);
        EXPECT_EQ(frame().size(), 1u);
        feed({mouse_button(false, 500 + dx, 400 + dy, SDL_BUTTON_RIGHT)});
        EXPECT_EQ(input_.acceleration(), kUprightAcceleration);
        EXPECT_FALSE(input_.turn());
        frame();
    }
}

TEST_F(WindowInputTest, TurningOverPoursTheWayATippedGlassDoesOnTheWay) {
    // Level 25's pour: the top pointing down but not stood on its head. A steady drag up
    // passes through it before reaching upside down.
    feed({mouse_button(true, 500, 600, SDL_BUTTON_RIGHT)});
    bool poured = false;
    for (int y = 600; y >= 100; y -= 10) {
        feed({mouse_motion(500, y)});
        Vec3 a = input_.acceleration();
        poured = poured || (a.y > 0.6f && a.xy().length() < 0.9f);
    }
    EXPECT_TRUE(poured);
    EXPECT_NEAR(input_.acceleration().y, 1, 1e-5) << "the drag ends with the phone on its head";
}

TEST_F(WindowInputTest, TheKeyTableShowsOnItsKeyAndTheClickThatHidesItTouchesNothing) {
    EXPECT_FALSE(input_.keys_shown());
    EXPECT_EQ(feed({key(true, SDLK_F3), key(false, SDLK_F3)}), Lines{});
    EXPECT_TRUE(input_.keys_shown());
    EXPECT_EQ(feed({mouse_button(true, 500, 400), mouse_button(false, 500, 400)}), Lines{});
    EXPECT_FALSE(input_.keys_shown());
    input_.show_keys(true);  // the first start
    EXPECT_EQ(feed({key(true, SDLK_ESCAPE), key(false, SDLK_ESCAPE)}), Lines{});
    EXPECT_FALSE(input_.keys_shown());
    feed({key(true, SDLK_F3)});
    EXPECT_EQ(feed({key(false, SDLK_F3), key(true, SDLK_F3)}), Lines{});
    EXPECT_FALSE(input_.keys_shown());
    // Hidden, the same keys and clicks are the game's again.
    EXPECT_EQ(feed({key(true, SDLK_ESCAPE), mouse_button(true, 500, 400)}),
              (Lines{"key down Escape", "down 0 375,667"}));
}

TEST_F(WindowInputTest, ShakingAlternatesEveryFrameAndStopsWithItsKey) {
    feed({key(true, SDLK_RIGHT), key(true, SDLK_END)});
    // Shaking replaces the tilt to the right that is held as well, and changes sign each frame, so
    // every frame has something to report.
    EXPECT_EQ(frame(), Lines{"tilt 6,0,0"});
    EXPECT_EQ(frame(), Lines{"tilt -6,0,0"});
    EXPECT_EQ(frame(), Lines{"tilt 6,0,0"});
    feed({key(false, SDLK_END)});
    EXPECT_EQ(frame(), Lines{"tilt 0.8,-0.6,0"});  // back to the tilt still held
    feed({key(true, SDLK_END)});
    // The frame before the pause also gave 6, so carrying the old alternation on would have given
    // -6 here.
    EXPECT_EQ(frame(), Lines{"tilt 6,0,0"});  // a new shake starts the same way
}

// One press is one toss: the flick reads for a few frames, harder than gravity, then the phone
// is back to what the other keys hold, key still down or not; holding the key adds none.
TEST_F(WindowInputTest, ATossFlicksThePhoneUpOncePerPress) {
    const Lines toss{"tilt 0,1.2,0.9"};
    feed({key(true, SDLK_RIGHT), key(true, SDLK_INSERT)});
    EXPECT_EQ(frame(), toss);
    for (int i = 1; i < kTossFrames; ++i) EXPECT_EQ(frame(), Lines{}) << "frame " << i;
    EXPECT_EQ(frame(), Lines{"tilt 0.8,-0.6,0"});  // back to the tilt still held
    for (int i = 0; i < 2 * kTossFrames; ++i) EXPECT_EQ(frame(), Lines{}) << "a held key tosses once";
    feed({key(false, SDLK_INSERT), key(true, SDLK_INSERT)});
    EXPECT_EQ(frame(), toss) << "the next press tosses again";
}

TEST_F(WindowInputTest, TheWheelPinchesAroundTheMouse) {
    feed({mouse_motion(500, 400)});
    EXPECT_EQ(feed({wheel(1)}), Lines{});
    // The fingers land first, so the pinch measures from where they landed.
    EXPECT_EQ(frame(), (Lines{"down 0 275,667", "down 1 475,667"}));
    EXPECT_EQ(frame(), (Lines{"move 0 265,667", "move 1 485,667"}));  // 200 apart, then 220
    feed({wheel(-1), wheel(-1)});
    // Two notches back in one frame are both applied: 220 / 1.1 / 1.1 = 181.8, so each finger is
    // 90.9 from 375.
    EXPECT_EQ(frame(), (Lines{"move 0 284,667", "move 1 466,667"}));  // 220 / 1.1 / 1.1
    EXPECT_EQ(feed({mouse_motion(510, 400)}), Lines{});               // finger 0 is the pinch's now
    // The fingers stay down in silence for kPinchIdleFrames - 1 frames without a notch and lift on
    // the next, so a slow turn of the wheel remains one pinch.
    for (int i = 1; i < kPinchIdleFrames; ++i) ASSERT_EQ(frame(), Lines{});
    EXPECT_EQ(frame(), (Lines{"up 0 284,667", "up 1 466,667"}));
}

TEST_F(WindowInputTest, APinchNearTheEdgeKeepsBothFingersOnTheScreen) {
    feed({mouse_motion(281, 400), wheel(1, true)});  // logical x 10; a flipped wheel closes
    // Around x 10 the pair would span -90 to 190, so it is shifted as a whole to 0 and 200, which
    // keeps the spread.
    EXPECT_EQ(frame(), (Lines{"down 0 0,667", "down 1 200,667"}));
    // The flipped notch closes the pair to 200 / 1.1 = 181.8, and it is shifted against the edge
    // again.
    EXPECT_EQ(frame(), (Lines{"move 0 0,667", "move 1 182,667"}));
}

TEST_F(WindowInputTest, TheGameGetsItsKeysOnceEachAndNotTheFrontEndsOwn) {
    // The repeat sent while the key is held is dropped, and so is a second release, leaving one
    // down and one up.
    EXPECT_EQ(feed({key(true, SDLK_f), key(true, SDLK_f, SDL_SCANCODE_UNKNOWN, true),
                    key(false, SDLK_f), key(false, SDLK_f)}),
              (Lines{"key down F", "key up F"}));
    EXPECT_EQ(
        feed({key(true, SDLK_SPACE), key(true, SDLK_ESCAPE), key(true, SDLK_RETURN),
              key(true, SDLK_BACKSPACE), key(true, SDLK_INSERT), key(true, SDLK_END)}),
        (Lines{"key down Space", "key down Escape", "key down Return", "key down Backspace"}));
}

TEST_F(WindowInputTest, EngineKeyNamesAreTheEnginesOwnSpelling) {
    const SDL_Keycode keys[] = {SDLK_a,         SDLK_q,     SDLK_z,      SDLK_0,      SDLK_9,
                                SDLK_KP_5,      SDLK_SPACE, SDLK_ESCAPE, SDLK_RETURN, SDLK_KP_ENTER,
                                SDLK_BACKSPACE, SDLK_TAB,   SDLK_LSHIFT, SDLK_LEFT,   SDLK_DOWN,
                                SDLK_F3,        SDLK_F12};
    for (SDL_Keycode k : keys) {
        std::optional<std::string> name = engine_key_name(k);
        ASSERT_TRUE(name) << SDL_GetKeyName(k);
        // Asking the engine for its own spelling must give the same name back. A name it does not
        // know, or writes in another way, fails here.
        EXPECT_EQ(canonical_key_name(*name), name) << SDL_GetKeyName(k);
    }
    EXPECT_EQ(engine_key_name(SDLK_q), "Q");
    // Keypad digits share the names of the digits in the main row.
    EXPECT_EQ(engine_key_name(SDLK_KP_0), "0");
    EXPECT_FALSE(engine_key_name(SDLK_INSERT));
}

TEST_F(WindowInputTest, LeavingTheWindowLeavesTheAppAndLetsGoOfEverything) {
    // Finger 1 held first: pressed while the mouse drags, the key would take finger 0 over.
    feed({mouse_motion(500, 400), key(true, SDLK_1, SDL_SCANCODE_1), mouse_button(true, 500, 400),
          key(true, SDLK_w), key(true, SDLK_LEFT)});
    frame();
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_FOCUS_LOST)}),
              (Lines{"cancel 1", "cancel 0", "key up W", "focus lost"}));
    EXPECT_EQ(frame(), Lines{"tilt 0,-1,0"});
    EXPECT_TRUE(input_.away());
    // Nothing reaches the app while it is away, and what was let go stays let go.
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_MINIMIZED), key(true, SDLK_w), typed("w"),
                    mouse_motion(510, 400), mouse_button(false, 510, 400),
                    key(false, SDLK_1, SDL_SCANCODE_1), key(false, SDLK_w)}),
              Lines{});
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_RESTORED)}), Lines{});  // still not in front
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_FOCUS_GAINED)}), Lines{"focus gained"});
    EXPECT_FALSE(input_.away());
}

TEST_F(WindowInputTest, MinimisingIsLeavingAndRestoringIsComingBack) {
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_MINIMIZED)}), Lines{"focus lost"});
    // Focus was never lost separately here, so restoring is enough to come back.
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_RESTORED)}), Lines{"focus gained"});
}

TEST_F(WindowInputTest, AClickThatBringsTheWindowBackComesBackFirst) {
    feed({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    // The click reaches the queue before SDL's focus event, so the click itself brings the app
    // back. The focus event behind it then adds nothing, and the game sees one return and one
    // press.
    EXPECT_EQ(feed({mouse_button(true, 500, 400), window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
              (Lines{"focus gained", "down 0 375,667"}));
}

TEST_F(WindowInputTest, TypedTextGoesThrough) {
    // The second character takes two bytes in UTF-8, and both must arrive in a single text event.
    EXPECT_EQ(feed({typed("7"), typed("ш")}), (Lines{"text 7", "text ш"}));
}

}  // namespace
}  // namespace wz
