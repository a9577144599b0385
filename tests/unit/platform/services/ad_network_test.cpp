// The local ad network: late and ordered reports, rewards only for whole videos, fill, the
// advert on the screen swallowing taps, the banner, and listeners that die with their owners.
#include "platform/services/ad_network.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/play/play_setup.h"
#include "platform/register_types.h"
#include "platform/render/scene_drawer.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz {
namespace {

// Drives the ad network of a real Engine through simulated frames and compares the log of its
// events with the expected list. The fixture hooks a recorder to the network's events; a test
// makes requests, runs frames so that the reports can arrive, then reads and empties the log with
// take(). State such as showing() or the overlay changes inside the call, while the reports come
// later, so many tests check both moments. Taps go through the input queue and the scene, as a
// player's would. The last test uses bare Services with no engine.
constexpr float kFrame = 1 / 60.f;
// The middle of the 750 x 1334 screen these tests assume.
constexpr Vec2 kScreenCentre{375, 667};
// Long enough for any load and its report to arrive.
constexpr double kSettle = 0.5;

// Appends "what" (or "what: reason") to `out` whenever `event` is raised.
void record(std::vector<std::string>& out, const char* what, Event& event) {
    // The name is copied into the listener, but `out` is held by reference, so the vector has to
    // exist for as long as the event may be raised.
    event.add_listener([&out, what = std::string(what)](const Value& v) {
        std::string reason = AdNetwork::reason_of(v);
        out.push_back(reason.empty() ? what : what + ": " + reason);
    });
}

// Public, so the table cases' plain functions can drive it.
class AdNetworkTest : public ::testing::Test {
public:
    // Runs before each test of the fixture, so register_platform_types must bear being called
    // again in the same process.
    void SetUp() override {
        register_platform_types();
        const std::pair<const char*, Event*> events[] = {
            {"initialized", &ads.on_initialized},
            {"rewarded loaded", &ads.on_rewarded_loaded},
            {"rewarded load failed", &ads.on_rewarded_load_failed},
            {"rewarded opened", &ads.on_rewarded_opened},
            {"rewarded show failed", &ads.on_rewarded_show_failed},
            {"reward earned", &ads.on_reward_earned},
            {"rewarded closed", &ads.on_rewarded_closed},
            {"interstitial loaded", &ads.on_interstitial_loaded},
            {"interstitial load failed", &ads.on_interstitial_load_failed},
            {"interstitial shown", &ads.on_interstitial_shown},
            {"interstitial show failed", &ads.on_interstitial_show_failed},
            {"interstitial closed", &ads.on_interstitial_closed},
            {"banner loaded", &ads.on_banner_loaded},
            {"banner load failed", &ads.on_banner_load_failed},
        };
        for (auto [name, event] : events) record(seen, name, *event);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    // Rounds up to whole frames, so the time run is not cut short: 0.5 s is 30 frames, and even
    // 0.01 s is one.
    void run(double seconds) { frames(int(std::ceil(seconds / kFrame))); }

    // A finger down and up at `p`, a frame each, through the real input pipeline.
    void tap(Vec2 p) {
        // Down and up are queued in separate frames so that the press is handled before the
        // release. A tap therefore costs two frames of advert time, about 0.03 s.
        engine.input().queue(InputEvent::finger_down(0, p));
        frames(1);
        engine.input().queue(InputEvent::finger_up(0, p));
        frames(1);
    }
    // Finds the button by name and taps the centre of its bounds, so the tests do not depend on
    // the card's layout. A failed ASSERT here leaves only this helper; the calling test goes on.
    void tap_close() {
        ASSERT_NE(ads.overlay(), nullptr);
        GameObject* close = ads.overlay()->find(kAdCloseName);
        ASSERT_NE(close, nullptr);
        tap(close->rect().world_bounds().center());
    }
    // Gives a readable marker when the overlay or its label is missing, so a comparison fails with
    // a message instead of following a null pointer.
    std::string countdown() const {
        GameObject* o = ads.overlay() ? ads.overlay()->find("Card/Countdown") : nullptr;
        Text* t = o ? o->get_component<Text>() : nullptr;
        return t ? t->text : "(no countdown)";
    }
    static void stretch_over_screen(GameObject* o) {
        // Anchors on the parent's opposite corners with no extra size make the object exactly as
        // large as its parent.
        o->rect().set_anchors({0, 0}, {1, 1});
        o->rect().set_size_delta({});
    }
    // Seen since the last call.
    std::vector<std::string> take() { return std::exchange(seen, {}); }

    Engine engine;
    // Bound to the network the engine starts with, so `engine` must be declared first. Once a test
    // replaces services().ads, this reference is dead and must not be used.
    AdNetwork& ads = *engine.services().ads;
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(AdNetworkTest, ReportsArriveLaterNeverInsideTheCallAndInOrder) {
    ads.initialize();
    ads.load_rewarded();
    ads.show_interstitial();  // nothing loaded: a failure, reported later too
    EXPECT_TRUE(seen.empty()) << "nothing is reported from inside a request";
    frames(1);
    EXPECT_TRUE(seen.empty()) << "a remote service takes a few frames";
    EXPECT_FALSE(ads.is_rewarded_ready());
    run(kSettle);
    // The failed show comes first although it was asked for last: the order of arrival is not the
    // order of the requests.
    EXPECT_EQ(take(), (Seen{"interstitial show failed: no advert ready", "initialized",
                            "rewarded loaded"}));
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(ads.is_rewarded_ready());

    ads.show_rewarded();
    EXPECT_EQ(ads.showing(), AdKind::Rewarded);
    EXPECT_NE(ads.overlay(), nullptr) << "the advert takes the screen at once";
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ads.is_rewarded_ready()) << "a shown video is used up";
    run(kSettle);
    EXPECT_EQ(take(), Seen{"rewarded opened"});

    // Neither kind is ready now, as the video is used up and no interstitial was loaded, yet the
    // reason given is the running advert. That check has to come before the one for a ready
    // advert.
    ads.show_rewarded();
    ads.show_interstitial();
    EXPECT_TRUE(seen.empty());
    run(kSettle);
    EXPECT_EQ(take(), (Seen{"rewarded show failed: an advert is already showing",
                            "interstitial show failed: an advert is already showing"}));
    EXPECT_EQ(ads.showing(), AdKind::Rewarded) << "a refused show leaves the running advert alone";
}

TEST_F(AdNetworkTest, RewardIsPaidOnlyWhenTheVideoRunsToItsEnd) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as their
        // argument.
        void (*play)(AdNetworkTest&);
        Seen expected;
    };
    const Case cases[] = {
        {"watched in frames",
         [](AdNetworkTest& t) {
             // At 4.9 s a tenth of a second is left, and the label still says 1 because it rounds
             // up. The next 0.6 s carry the video over its end.
             t.run(kRewardedSeconds - 0.1);
             EXPECT_EQ(t.countdown(), "Reward in 1");
             EXPECT_EQ(t.ads.showing(), AdKind::Rewarded) << "still short of its 5 s";
             t.run(0.1 + kSettle);
         },
         {"rewarded opened", "reward earned", "rewarded closed"}},
        {"one long frame",
         [](AdNetworkTest& t) {
             // A single 6 s step jumps over the whole video. Opening, reward and closing must
             // still each be reported once and in this order.
             t.engine.step(float(kRewardedSeconds + 1));
             t.run(kSettle);
         },
         {"rewarded opened", "reward earned", "rewarded closed"}},
        {"closed with the x a moment before the end",
         [](AdNetworkTest& t) {
             // Stops at 4.8 s; the tap's two frames bring the close to about 4.83 s, still short
             // of 5. The 1.5 s that follow pass the video's end, so a reward timer left running
             // would show up in the log.
             t.run(kRewardedSeconds - 0.2);
             t.tap_close();
             t.run(kSettle + 1);
         },
         {"rewarded opened", "rewarded closed"}},
        {"closed with the x at once",
         [](AdNetworkTest& t) {
             t.tap_close();
             // Runs past the time at which the video would have ended, to show that closing it
             // also cancelled the reward.
             t.run(kRewardedSeconds + 1);
         },
         {"rewarded opened", "rewarded closed"}},
    };
    ads.set_fill(false);  // keeps reloads out of the record
    for (const Case& c : cases) {
        // Puts adverts in stock without a load report, and works with fill off, so the log holds
        // only what the show itself causes.
        ads.stock_ready();
        ads.show_rewarded();
        EXPECT_EQ(countdown(), "Reward in 5") << c.what;
        c.play(*this);
        EXPECT_EQ(take(), c.expected) << c.what;
        EXPECT_EQ(ads.showing(), AdKind::None) << c.what;
        EXPECT_EQ(ads.overlay(), nullptr) << c.what;
        // Looks in the scene as well: a cleared overlay pointer alone would not prove that the
        // object has gone.
        EXPECT_EQ(engine.scene().find(kAdOverlayName), nullptr) << c.what;
    }
}

TEST_F(AdNetworkTest, CountdownStepsOncePerSecond) {
    ads.stock_ready();
    ads.show_rewarded();
    // The first label is read before any time passes, then one after each of four whole seconds.
    // The last is read with a second to go, while the advert is still up.
    std::vector<std::string> labels{countdown()};
    for (int s = 1; s < kRewardedSeconds; ++s) {
        run(1);
        labels.push_back(countdown());
    }
    EXPECT_EQ(labels,
              (Seen{"Reward in 5", "Reward in 4", "Reward in 3", "Reward in 2", "Reward in 1"}));
}

TEST_F(AdNetworkTest, InterstitialClosesByItsButtonOrByItself) {
    struct Case {
        const char* what;
        bool tap_close;
        double before_close;
    };
    // Each case checks that the advert still shows 0.2 s before its time: at 0.8 s for the tapped
    // one, and just short of the full length for the one that runs out.
    const Case cases[] = {
        {"closed with the x", true, 1},
        {"ran out", false, kInterstitialSeconds + 0.1},
    };
    // With fill on, closing would load the next advert and add "interstitial loaded" to the log.
    ads.set_fill(false);
    for (const Case& c : cases) {
        ads.stock_ready();
        ads.show_interstitial();
        EXPECT_EQ(countdown(), "Ends in 3") << c.what;
        run(c.before_close - 0.2);
        EXPECT_EQ(ads.showing(), AdKind::Interstitial) << c.what;
        if (c.tap_close) tap_close();
        run(0.2 + kSettle);
        EXPECT_EQ(take(), (Seen{"interstitial shown", "interstitial closed"})) << c.what;
        EXPECT_EQ(ads.showing(), AdKind::None) << c.what;
    }
}

TEST_F(AdNetworkTest, FillOffFailsEveryLoadWithAReason) {
    ads.set_fill(false);
    ads.load_rewarded();
    ads.load_interstitial();
    ads.load_banner();
    run(kSettle);
    EXPECT_EQ(take(), (Seen{"rewarded load failed: no fill", "interstitial load failed: no fill",
                            "banner load failed: no fill"}));
    EXPECT_FALSE(ads.is_rewarded_ready());
    EXPECT_FALSE(ads.is_interstitial_ready());
    EXPECT_FALSE(ads.is_banner_loaded());

    ads.set_fill(true);
    // Fails the next two loads although fill is on, with a reason of its own; the third goes
    // through.
    ads.fail_next_loads(2);
    for (int i = 0; i < 3; ++i) {
        ads.load_interstitial();
        // Each load has to settle before the next: a load asked for while one is on its way starts
        // nothing new, and would not use up a failure.
        run(kSettle);
    }
    EXPECT_EQ(take(), (Seen{"interstitial load failed: network error",
                            "interstitial load failed: network error", "interstitial loaded"}));
}

TEST_F(AdNetworkTest, RepeatedLoadsStartNothingNew) {
    ads.load_rewarded();
    // Joins the load on its way, so the two requests give one report. The later request, made when
    // the video is ready, gives the second.
    ads.load_rewarded();  // already on its way
    run(kSettle);
    ads.load_rewarded();  // already there: said again
    run(kSettle);
    EXPECT_EQ(take(), (Seen{"rewarded loaded", "rewarded loaded"}));
}

TEST_F(AdNetworkTest, WithFillOnTheNextAdvertLoadsAsSoonAsOneCloses) {
    ads.stock_ready();
    ads.show_interstitial();
    tap_close();
    run(kSettle);
    EXPECT_EQ(take(), (Seen{"interstitial shown", "interstitial closed", "interstitial loaded"}));
    EXPECT_TRUE(ads.is_interstitial_ready());

    ads.show_rewarded();
    // The video ends at 5 s, which leaves half a second for the close report and the automatic
    // load after it.
    run(kRewardedSeconds + kSettle);
    EXPECT_EQ(take(),
              (Seen{"rewarded opened", "reward earned", "rewarded closed", "rewarded loaded"}));
    EXPECT_TRUE(ads.is_rewarded_ready());

    // Turning fill off does not take away the video already loaded, so it can still be shown.
    // After it closes the log stays quiet: no new load, and no failed one either.
    ads.set_fill(false);
    ads.show_rewarded();
    tap_close();
    run(kSettle);
    EXPECT_EQ(take(), (Seen{"rewarded opened", "rewarded closed"}));
    EXPECT_FALSE(ads.is_rewarded_ready()) << "without fill there is no next one";
}

TEST_F(AdNetworkTest, TheAdvertSwallowsTapsMeantForTheGameUnderIt) {
    GameObject* under = engine.scene().create("Play");
    under->rect().set_size({300, 120});
    under->rect().set_world_position(kScreenCentre);
    under->add_component<Image>();
    int clicks = 0;
    under->add_component<Button>()->on_click.add_listener([&clicks] { ++clicks; });
    frames(1);
    // Proves that the button can be reached at this spot; without that, the unchanged count under
    // the advert would mean nothing.
    tap(kScreenCentre);
    ASSERT_EQ(clicks, 1);

    ads.stock_ready();
    ads.show_rewarded();
    // The game puts up something of its own meanwhile; the advert still ends up on top.
    GameObject* late = engine.scene().create("LatePanel");
    // Covers the whole screen and is created after the advert, so it starts out as a later sibling
    // of the overlay.
    late->rect().set_size({750, 1334});
    late->rect().set_world_position(kScreenCentre);
    run(1.1);
    // The last child of the root is drawn on top, so the overlay must have moved back behind the
    // late panel in the child list.
    EXPECT_EQ(engine.scene().root()->child(engine.scene().root()->child_count() - 1),
              ads.overlay());
    // The centre lies right over the button, the other two points near the bottom corners. None of
    // them may close the advert, which tap_close() still needs afterwards.
    for (Vec2 p : {kScreenCentre, Vec2{10, 10}, Vec2{740, 10}}) tap(p);
    EXPECT_EQ(clicks, 1) << "nothing under the advert can be touched";

    tap_close();
    frames(1);
    // The late panel is still there, but it has no component that would catch a touch, so the tap
    // reaches the button again.
    tap(kScreenCentre);
    EXPECT_EQ(clicks, 2) << "the game is back once the advert closed";
}

TEST_F(AdNetworkTest, BannerShowsAtTheBottomAndHides) {
    // Showing an unloaded banner starts its load and remembers the wish: it appears by itself once
    // loaded, with no second call.
    ads.show_banner();
    EXPECT_FALSE(ads.banner_visible()) << "it has to load first";
    run(kSettle);
    EXPECT_EQ(take(), Seen{"banner loaded"});
    ASSERT_TRUE(ads.banner_visible());
    EXPECT_EQ(ads.banner()->rect().world_bounds(), (Rect{0, 0, 750, 100}));

    ads.hide_banner();
    EXPECT_FALSE(ads.banner_visible());
    // Visibility ends within the call, but the object is looked for only after a frame has passed.
    frames(1);
    EXPECT_EQ(engine.scene().find(kAdBannerName), nullptr);

    ads.show_banner();
    EXPECT_TRUE(ads.banner_visible()) << "a loaded banner shows at once";

    ads.stock_ready();
    ads.show_interstitial();
    GameObject* root = engine.scene().root();
    EXPECT_EQ(root->child(root->child_count() - 1), ads.overlay()) << "the advert covers it";
    // The banner comes right below the overlay in the child order, so an advert opened over a
    // visible banner hides it.
    EXPECT_EQ(root->child(root->child_count() - 2), ads.banner());
}

// The network's chrome follows the phone's language, as a real SDK's does: the countdown keeps
// its seconds and ticks in that language too.
TEST_F(AdNetworkTest, ItsWordsAreInThePhonesLanguage) {
    // The language is changed on a running engine, here and again before the banner, so the
    // network must look it up when it builds an advert and not keep it from the start.
    engine.services().device.system_language = "de";
    ads.set_fill(false);
    ads.stock_ready();
    ads.show_rewarded();
    EXPECT_EQ(countdown(), "Belohnung in 5");
    GameObject* title = ads.overlay()->find("Card/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->get_component<Text>()->text, "Werbung");
    run(1);
    EXPECT_EQ(countdown(), "Belohnung in 4");
    tap_close();
    run(kSettle);

    engine.services().device.system_language = "ja";
    // The banner has to be loaded before its caption exists, and that takes fill.
    ads.set_fill(true);
    ads.show_banner();
    run(kSettle);
    ASSERT_TRUE(ads.banner_visible());
    GameObject* caption = ads.banner()->find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->get_component<Text>()->text, "スポンサーからのお知らせ");
}

TEST_F(AdNetworkTest, BannerWithoutFillNeverShows) {
    ads.set_fill(false);
    ads.show_banner();
    run(kSettle);
    EXPECT_EQ(take(), Seen{"banner load failed: no fill"});
    EXPECT_FALSE(ads.banner_visible());
}

TEST_F(AdNetworkTest, DestroyedOwnersDropTheirListeners) {
    GameObject* level = engine.scene().create("Level-1");
    int owned = 0;
    // The second argument makes the level the listener's owner. The fixture's recorders have none,
    // which is why they still hear the report.
    ads.on_rewarded_loaded.add_listener([&owned] { ++owned; }, level);
    ads.load_rewarded();
    engine.scene().destroy(level);  // goes before the report arrives
    run(kSettle);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(take(), Seen{"rewarded loaded"}) << "listeners without an owner still hear it";
}

TEST_F(AdNetworkTest, ReplacingTheNetworkMidAdvertLeavesNothingBehind) {
    ads.stock_ready();
    ads.show_rewarded();
    // Leaves a report pending on top of the running video, so both kinds of unfinished work are
    // there when the network is replaced.
    ads.load_interstitial();
    // Assigning the pointer destroys the old network in the middle of its advert, and the overlay
    // has to go with it. The recorders were hooked to the old network's events, so an entry in
    // `seen` could only come from there.
    engine.services().ads = std::make_unique<AdNetwork>();
    engine.services().ads->attach(engine);
    run(kRewardedSeconds + kSettle);  // the old network's timers must not run
    EXPECT_EQ(engine.scene().find(kAdOverlayName), nullptr);
    EXPECT_TRUE(seen.empty());
}

TEST_F(AdNetworkTest, PlaySetupAdsOnHasBothAdvertsReadyFromTheStart) {
    struct Case {
        std::optional<bool> ads;
        bool ready;
        Seen after_loads;
    };
    const Case cases[] = {
        {true, true, {"rewarded loaded", "interstitial loaded"}},
        {false, false, {"rewarded load failed: no fill", "interstitial load failed: no fill"}},
        {std::nullopt, false, {"rewarded loaded", "interstitial loaded"}},
    };
    for (const Case& c : cases) {
        Engine booted;
        // Taken before prepare_services and used after it, so the setup has to configure this
        // network in place and not put another in its stead.
        AdNetwork& network = *booted.services().ads;
        PlaySetup setup;
        setup.ads = c.ads;
        setup.now = "2024-01-01T12:00:00";
        std::string error;
        ASSERT_TRUE(prepare_services(booted.services(), setup, "", error)) << error;
        EXPECT_EQ(network.is_rewarded_ready(), c.ready);
        EXPECT_EQ(network.is_interstitial_ready(), c.ready);
        // The recorders are hooked up after the setup, so they hear the answers to the two loads
        // below. With adverts in stock, a load just reports them again.
        Seen reports;
        record(reports, "rewarded loaded", network.on_rewarded_loaded);
        record(reports, "rewarded load failed", network.on_rewarded_load_failed);
        record(reports, "interstitial loaded", network.on_interstitial_loaded);
        record(reports, "interstitial load failed", network.on_interstitial_load_failed);
        network.load_rewarded();
        network.load_interstitial();
        for (int i = 0; i < 60; ++i) booted.step(kFrame);
        EXPECT_TRUE(network.initialized()) << "the run starts the network itself";
        EXPECT_EQ(reports, c.after_loads);
    }
}

TEST_F(AdNetworkTest, TheAdvertIsDrawnOverTheWholeScreen) {
    constexpr Color kPaper = Color::rgba8(0xFF, 0xF6, 0xE5);
    constexpr Color kGame = Color::rgba8(0xE6, 0x39, 0x46);
    constexpr float kShadeAlpha = 0.9f;
    constexpr int kTolerance = 3;
    SdlOffscreen screen(750, 1334);
    ASSERT_TRUE(screen.ok());
    GameObject* game = engine.scene().create("Game");
    stretch_over_screen(game);
    game->add_component<Image>()->color = kGame;
    ads.stock_ready();
    ads.show_interstitial();
    frames(1);

    SdlRenderer& r = screen.renderer();
    r.begin_frame(kPaper);
    draw_scene(engine.scene(), r);
    r.end_frame();
    SDL_Surface* shot = r.read_pixels();
    ASSERT_NE(shot, nullptr);
    auto pixel = [shot](int x, int y) {
        // The scene's y points up while the surface's rows run from the top, so y = 5 is read from
        // row 1328. The pitch is in bytes; dividing by 4 counts in pixels and relies on a 32-bit
        // format.
        Uint32 p = static_cast<const Uint32*>(shot->pixels)[(1334 - 1 - y) * shot->pitch / 4 + x];
        SDL_Color c{};
        SDL_GetRGB(p, shot->format, &c.r, &c.g, &c.b);
        return c;
    };
    const Color ink = Color::rgba8(0x1D, 0x35, 0x57);
    // Blends the shade over the game as the renderer should. For red, 230 under 29 gives 29 * 0.9
    // + 230 * 0.1 = 49.1, so 49 is expected, give or take the tolerance.
    auto shade = [&](float under, float over) {
        return int(std::lround(255 * (over * kShadeAlpha + under * (1 - kShadeAlpha))));
    };
    // Corners and the gap beside the card: the game shows through the shade only faintly.
    for (Vec2 p : {Vec2{5, 5}, Vec2{20, 667}, Vec2{5, 1200}}) {
        SDL_Color c = pixel(int(p.x), int(p.y));
        EXPECT_NEAR(c.r, shade(kGame.r, ink.r), kTolerance) << p.x << "," << p.y;
        EXPECT_NEAR(c.g, shade(kGame.g, ink.g), kTolerance) << p.x << "," << p.y;
        EXPECT_NEAR(c.b, shade(kGame.b, ink.b), kTolerance) << p.x << "," << p.y;
    }
    // The surface from read_pixels belongs to the caller. The pixel lambda reads from it, so it is
    // freed only after the last sample.
    SDL_FreeSurface(shot);
}

TEST(AdNetworkDetached, RequestsWithoutAnEngineAreOnlyLogged) {
    Services services;
    // The log is shared by the whole process; without this, a message left by an earlier test
    // could satisfy the last check.
    Log::clear_recent();
    services.ads->load_rewarded();
    services.ads->show_rewarded();
    services.ads->show_banner();
    EXPECT_FALSE(services.ads->is_rewarded_ready());
    EXPECT_EQ(services.ads->showing(), AdKind::None);
    EXPECT_TRUE(Log::contains("no engine attached"));
}

}  // namespace
}  // namespace wz
