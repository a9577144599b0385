// The local ad network: loads that answer later, adverts drawn over the scene, their countdowns.
#include "platform/services/ad_network.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/ad_copy.h"
#include "platform/services/services.h"
#include "platform/time/timer_service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz {
namespace {

// Plays the part of an advert SDK inside the engine. Loads and shows start from a request, and
// their results come back through engine timers, so a listener runs after the requesting call has
// returned. A full-screen advert moves from ready to showing to finished: showing_ admits one at a
// time, a timer per second counts it down, and the countdown's end and the close button meet in
// finish_advert, which reports the close and may start the next load. The banner runs beside this,
// drawn once it is both wanted and loaded. attach must come before any request.
constexpr Color kInk = Color::rgba8(0x1D, 0x35, 0x57);
constexpr Color kShade = kInk.with_alpha(0.9f);
constexpr Color kCardColor = Color::rgba8(0xFF, 0xF6, 0xE5);
constexpr Color kNoteColor = kInk.with_alpha(0.7f);
constexpr Color kSkyColor = Color::rgba8(0xB6, 0xEA, 0xE5);
constexpr Color kSunColor = Color::rgba8(0xFF, 0xD1, 0x66);
constexpr Color kFarHillColor = Color::rgba8(0x23, 0x9B, 0x62);
constexpr Color kGroundColor = Color::rgba8(0x2B, 0xB6, 0x73);
constexpr Color kCloseColor = Color::rgba8(0xFF, 0xFF, 0xFF);
constexpr Color kBannerColor = Color::rgba8(0xFF, 0xFF, 0xFF);
constexpr Color kBannerEdgeColor = kInk.with_alpha(0.15f);
constexpr Color kBadgeColor = Color::rgba8(0xFF, 0x8A, 0x3D);
constexpr Color kBadgeTextColor = Color::rgba8(0xFF, 0xFF, 0xFF);
constexpr Color kCaptionColor = kInk.with_alpha(0.6f);

// Plain shapes from the packaged sprite table, tinted.
constexpr const char* kRoundedSprite = "ui/rounded";
constexpr const char* kCircleSprite = "ui/circle";

constexpr const char* kBoldFont = "sans-bold";
constexpr const char* kPlainFont = "sans";

// The advert card, in its own space (origin at its centre).
constexpr Vec2 kCardSize{620, 780};
// Positions are centres measured from the card's centre with y upwards, so the rows stack without
// touching: the title covers 270 to 350, the picture -140 to 240, the countdown -250 to -180 and
// the note -325 to -265, inside the card's -390 to 390.
constexpr Vec2 kTitlePos{0, 310};
constexpr Vec2 kTitleSize{560, 80};
constexpr float kTitleFontSize = 48;
// The placeholder picture: a sun behind two hills on green ground.
constexpr Vec2 kPicturePos{0, 50};
constexpr Vec2 kPictureSize{540, 380};
constexpr float kGroundHeight = 140;
constexpr Vec2 kSunPos{-140, 115};
constexpr float kSunDiameter = 110;
// Hills: x from the centre, y from the ground's top; they overlap so no sky shows between.
constexpr Vec2 kFarHillPos{-130, 0};
constexpr float kFarHillDiameter = 240;
constexpr Vec2 kNearHillPos{100, 0};
constexpr float kNearHillDiameter = 270;  // no taller than the ground, which hides its lower half
// Squares off the ground's rounded top corners, which would leave notches of sky.
constexpr float kGroundTopHeight = 40;
constexpr Vec2 kCountdownPos{0, -215};
constexpr Vec2 kCountdownSize{560, 70};
constexpr float kCountdownFontSize = 44;
constexpr Vec2 kNotePos{0, -295};
constexpr Vec2 kNoteSize{560, 60};
constexpr float kNoteFontSize = 28;

// The ×, at the screen's top right corner as advert SDKs put it.
constexpr float kCloseDiameter = 96;
constexpr float kCloseMargin = 28;
constexpr float kCloseFontSize = 64;

// The banner strip across the bottom of the screen.
constexpr float kBannerHeight = 100;
constexpr float kBannerEdgeHeight = 2;
// Wide enough for the longest language's word for an advert ("Quảng cáo").
constexpr Vec2 kBadgeSize{160, 48};
constexpr float kBadgeMargin = 24;
constexpr float kBadgeFontSize = 28;
constexpr float kCaptionGap = 20;
constexpr Vec2 kCaptionSize{400, 60};
constexpr float kCaptionFontSize = 28;

constexpr const char* kCloseGlyph = "\u00d7";

const Vec2 kCentre{0.5f, 0.5f};

GameObject* element(Scene& scene, const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* o = scene.create(name, parent);
    o->rect().set_size(size);
    o->rect().set_anchored_position(pos);
    return o;
}

// Anchors at the parent's opposite corners with a zero size delta make the object exactly its
// parent's size, and keep it so when the parent is resized.
void stretch(GameObject* o) {
    o->rect().set_anchors({0, 0}, {1, 1});
    o->rect().set_pivot(kCentre);
    o->rect().set_anchored_position({});
    o->rect().set_size_delta({});
}

// Images ignore pointers unless `catches` is set, so decoration never takes a tap meant for what
// lies behind it. Without a sprite the image is left as a plain area of colour.
Image* paint(GameObject* o, Color color, const char* sprite = nullptr, bool catches = false) {
    auto* image = o->add_component<Image>();
    image->color = color;
    if (sprite) {
        image->set_sprite(sprite);
        // Compared as text, not as pointers. The rounded sprite is sliced so its corners keep
        // their shape at any size; the circle is scaled whole.
        image->sliced = sprite == std::string_view(kRoundedSprite);
    }
    image->raycast_target = catches;
    return image;
}

Text* label(GameObject* o, std::string text, const char* font, float size, Color color,
            TextAlign align = TextAlign::MiddleCenter) {
    auto* t = o->add_component<Text>();
    t->set_text(std::move(text));
    t->font = font;
    t->font_size = size;
    t->color = color;
    t->alignment = align;
    // Text lets pointers through, so a tap on the × glyph reaches the button's face behind it.
    t->raycast_target = false;
    return t;
}

std::string countdown_text(const AdCopy& copy, AdKind kind, int seconds) {
    return ad_countdown(kind == AdKind::Rewarded ? copy.reward_in : copy.ends_in, seconds);
}

}  // namespace

// Each unit keeps pointers to this object's own events, which is why the network must stay at one
// address; its copy operations are deleted. The events are declared before the units, so they are
// built first.
AdNetwork::AdNetwork()
    : rewarded_{AdKind::Rewarded, "rewarded video", &on_rewarded_loaded, &on_rewarded_load_failed},
      interstitial_{AdKind::Interstitial, "interstitial", &on_interstitial_loaded,
                    &on_interstitial_load_failed},
      banner_{AdKind::Banner, "banner", &on_banner_loaded, &on_banner_load_failed} {}

// Reaches into the scene through engine_, so an attached engine must still be alive when the
// network is destroyed.
AdNetwork::~AdNetwork() {
    // A network replaced mid-run must not leave an advert nobody can close.
    if (!engine_) return;
    if (GameObject* o = overlay_.get()) engine_->scene().destroy(o);
    if (GameObject* o = banner_strip_.get()) engine_->scene().destroy(o);
}

void AdNetwork::attach(Engine& engine) {
    engine_ = &engine;
}

std::string AdNetwork::reason_of(const Value& value) {
    const std::string* text = value.as<std::string>();
    return text ? *text : std::string();
}

// The gate for requests: post and the timers use engine_ unchecked, so a public request calls this
// first and gives up on false.
bool AdNetwork::can_post(const char* what) const {
    if (engine_) return true;
    Log::warning(std::string("ad network: no engine attached, ") + what + " ignored");
    return false;
}

// The event is captured by reference and the argument by value. Tying the timer to life_ keeps it
// from firing on an event that has gone with the network.
void AdNetwork::post(Event& event, double delay, Value argument) {
    engine_->timers().after(
        delay, [&event, argument = std::move(argument)] { event.invoke(argument); }, &life_);
}

void AdNetwork::initialize() {
    // A second call while the first is pending is dropped, as the pending one will report for
    // both. Once initialised, a repeat call reports again after the short event latency.
    if (!can_post("initialize") || initializing_) return;
    if (initialized_) {
        post(on_initialized, kAdEventLatency);
        return;
    }
    initializing_ = true;
    engine_->timers().after(
        kAdInitLatency,
        [this] {
            initializing_ = false;
            initialized_ = true;
            Log::info("ad network: initialised");
            on_initialized.invoke();
        },
        &life_);
}

void AdNetwork::load_rewarded() {
    load(rewarded_);
}

void AdNetwork::load_interstitial() {
    load(interstitial_);
}

void AdNetwork::load_banner() {
    load(banner_);
}

void AdNetwork::load(Unit& unit) {
    if (!can_post("a load") || unit.loading) return;
    if (unit.ready) {
        post(*unit.loaded, kAdEventLatency);
        return;
    }
    // The answer is fixed when the request goes out, as a server's would be.
    const bool forced_failure = failing_loads_ > 0;
    // Counted down even with fill off, though the reason given is then "no fill". With fill on and
    // a count of 2, the next two loads that start fail with "network error" and the third
    // succeeds.
    if (forced_failure) --failing_loads_;
    const bool filled = fill_ && !forced_failure;
    const char* reason = fill_ ? kAdLoadErrorReason : kAdNoFillReason;
    unit.loading = true;
    Unit* u = &unit;
    engine_->timers().after(
        kAdLoadLatency, [this, u, filled, reason] { finish_load(*u, filled, reason); }, &life_);
}

void AdNetwork::finish_load(Unit& unit, bool filled, const char* reason) {
    // Both flags are settled before any event goes out, so a listener may call load or show
    // straight away and find the unit in its final state.
    unit.loading = false;
    unit.ready = filled;
    if (!filled) {
        Log::info(std::string("ad network: ") + unit.name + " failed to load: " + reason);
        unit.load_failed->invoke(Value(reason));
        return;
    }
    Log::info(std::string("ad network: ") + unit.name + " loaded");
    // Built before the loaded event, so its listeners already find the banner on screen. If
    // hide_banner was called during the load, the banner stays ready but undrawn.
    if (unit.kind == AdKind::Banner && banner_wanted_) build_banner();
    unit.loaded->invoke();
}

void AdNetwork::stock_ready() {
    rewarded_.ready = true;
    interstitial_.ready = true;
}

void AdNetwork::show_rewarded() {
    show(rewarded_, on_rewarded_opened, on_rewarded_show_failed);
}

void AdNetwork::show_interstitial() {
    show(interstitial_, on_interstitial_shown, on_interstitial_show_failed);
}

// Takes the unit's advert and puts it on screen within this call; only the report is delayed. A
// refusal leaves the unit's readiness and the current advert untouched, and "already showing" wins
// over "not ready" when both hold.
void AdNetwork::show(Unit& unit, Event& opened, Event& show_failed) {
    if (!can_post("a show")) return;
    if (showing_ != AdKind::None || !unit.ready) {
        const char* reason = showing_ != AdKind::None ? kAdBusyReason : kAdNotReadyReason;
        Log::info(std::string("ad network: cannot show the ") + unit.name + ": " + reason);
        post(show_failed, kAdEventLatency, Value(reason));
        return;
    }
    // A load readies one showing. Clearing this here lets the load in finish_advert, or one the
    // game asks for meanwhile, start afresh.
    unit.ready = false;
    showing_ = unit.kind;
    seconds_left_ = unit.kind == AdKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    Log::info(std::string("ad network: showing the ") + unit.name);
    // Must follow the two assignments above: the overlay's first countdown text is made from
    // seconds_left_.
    build_overlay(unit.kind);
    // One timer per second rather than a repeating one: a long frame then still runs every
    // step of the countdown, in order, and the end comes after exactly its seconds.
    advert_life_ = std::make_unique<Object>();
    // For a rewarded video, timers at 1 to 5 seconds take the count from 5 through 4, 3, 2 and 1
    // to 0, and the fifth ends the advert. They belong to advert_life_, so closing early cancels
    // the rest without touching the network's other timers.
    for (int s = 1; s <= seconds_left_; ++s)
        engine_->timers().after(
            double(s), [this] { tick_countdown(); }, advert_life_.get());
    post(opened, kAdEventLatency);
}

void AdNetwork::tick_countdown() {
    if (showing_ == AdKind::None) return;
    if (--seconds_left_ <= 0) {
        finish_advert(true);
        return;
    }
    refresh_countdown();
    // Repeated each second because objects the game creates during the advert would otherwise be
    // drawn over it.
    raise();
}

void AdNetwork::close_advert() {
    finish_advert(false);
}

// The single way out for a full-screen advert, whether it ran out or was closed. With none showing
// it does nothing, so a second close cannot report twice.
void AdNetwork::finish_advert(bool ran_to_end) {
    const AdKind kind = showing_;
    if (kind == AdKind::None) return;
    // Cleared first, so the network counts as free from here on; the kind is kept in a local for
    // the reports below.
    showing_ = AdKind::None;
    seconds_left_ = 0;
    advert_life_.reset();  // the rest of the countdown
    if (GameObject* o = overlay_.get()) {
        // Gone from the screen and from hit tests now, though destroyed only at the frame's end.
        o->set_active(false);
        engine_->scene().destroy(o);
    }
    // The object lives on until the frame ends, so the handle is dropped now and overlay() returns
    // null at once.
    overlay_.reset();
    countdown_.reset();

    if (kind == AdKind::Rewarded) {
        if (ran_to_end) {
            Log::info("ad network: rewarded video ran to its end, reward earned");
            // Posted ahead of the close with the same delay, which is what puts the reward first
            // for listeners.
            post(on_reward_earned, kAdEventLatency);
        } else {
            Log::info("ad network: rewarded video closed early, no reward");
        }
        post(on_rewarded_closed, kAdEventLatency);
    } else {
        Log::info("ad network: interstitial closed");
        post(on_interstitial_closed, kAdEventLatency);
    }
    // Restocks the kind just shown. The load takes longer than the event latency, so the game
    // hears of the close before the new advert is loaded.
    if (fill_) load(kind == AdKind::Rewarded ? rewarded_ : interstitial_);
}

void AdNetwork::show_banner() {
    if (!can_post("the banner")) return;
    // Remembered even when nothing is loaded yet: finish_load reads it to draw the banner on
    // arrival. After a failed load it stays set, so a later successful load still draws the
    // banner.
    banner_wanted_ = true;
    if (banner_.ready)
        build_banner();
    else
        load_banner();
}

void AdNetwork::hide_banner() {
    // Withdraws the wish as well as the strip, so a load still pending will not bring the banner
    // back. The banner unit stays ready, and the next show_banner draws it without loading.
    banner_wanted_ = false;
    if (GameObject* o = banner_strip_.get()) {
        o->set_active(false);
        engine_->scene().destroy(o);
    }
    // Lets a show_banner in the same frame build a new strip; build_banner would otherwise take
    // the dying one for a live banner and return.
    banner_strip_.reset();
}

bool AdNetwork::banner_visible() const {
    const GameObject* o = banner_strip_.get();
    return o && o->active_in_hierarchy();
}

GameObject* AdNetwork::overlay() const {
    return overlay_.get();
}

// Looked up on each call rather than stored, so it needs an attached engine.
const AdCopy& AdNetwork::copy() const {
    const DeviceInfo& device = engine_->services().device;
    return ad_copy_for(device.system_language, device.locale);
}

GameObject* AdNetwork::banner() const {
    return banner_strip_.get();
}

// Later siblings are drawn on top, so the order matters: the banner goes above the game, then the
// overlay above the banner.
void AdNetwork::raise() {
    if (GameObject* o = banner_strip_.get()) o->set_as_last_sibling();
    if (GameObject* o = overlay_.get()) o->set_as_last_sibling();
}

void AdNetwork::refresh_countdown() {
    if (Text* t = countdown_.get()) t->set_text(countdown_text(copy(), showing_, seconds_left_));
}

void AdNetwork::build_overlay(AdKind kind) {
    Scene& scene = engine_->scene();
    // The shade covers the screen and catches every pointer, so nothing under it can be touched.
    GameObject* root = scene.create(kAdOverlayName);
    stretch(root);
    paint(root, kShade, nullptr, true);
    overlay_ = root;

    GameObject* card = element(scene, "Card", root, {}, kCardSize);
    paint(card, kCardColor, kRoundedSprite);
    const AdCopy& words = copy();
    label(element(scene, "Title", card, kTitlePos, kTitleSize), words.title, kBoldFont,
          kTitleFontSize, kInk);

    GameObject* picture = element(scene, "Picture", card, kPicturePos, kPictureSize);
    paint(picture, kSkyColor, kRoundedSprite);
    // Measured from the picture's centre: 140 - 380 / 2 = -50. The hills are centred on this line,
    // so their upper halves show above the ground.
    const float ground_top = kGroundHeight - kPictureSize.y / 2;
    paint(element(scene, "Sun", picture, kSunPos, {kSunDiameter, kSunDiameter}), kSunColor,
          kCircleSprite);
    paint(element(scene, "FarHill", picture, {kFarHillPos.x, ground_top + kFarHillPos.y},
                  {kFarHillDiameter, kFarHillDiameter}),
          kFarHillColor, kCircleSprite);
    paint(element(scene, "NearHill", picture, {kNearHillPos.x, ground_top + kNearHillPos.y},
                  {kNearHillDiameter, kNearHillDiameter}),
          kGroundColor, kCircleSprite);
    // Centred at (140 - 380) / 2 = -120, the ground fills -190 to -50, flush with the picture's
    // lower edge. It is created after the hills so that it covers their lower halves.
    paint(element(scene, "Ground", picture, {0, (kGroundHeight - kPictureSize.y) / 2},
                  {kPictureSize.x, kGroundHeight}),
          kGroundColor, kRoundedSprite);
    paint(element(scene, "GroundTop", picture, {0, ground_top - kGroundTopHeight / 2},
                  {kPictureSize.x, kGroundTopHeight}),
          kGroundColor);

    countdown_ =
        label(element(scene, "Countdown", card, kCountdownPos, kCountdownSize),
              countdown_text(words, kind, seconds_left_), kBoldFont, kCountdownFontSize, kInk);
    label(element(scene, "Note", card, kNotePos, kNoteSize),
          kind == AdKind::Rewarded ? words.rewarded_note : words.interstitial_note, kPlainFont,
          kNoteFontSize, kNoteColor);

    GameObject* close = element(scene, kAdCloseName, root, {}, {kCloseDiameter, kCloseDiameter});
    // Anchor and pivot both at the top right corner make the negative offsets a margin inward,
    // whatever the screen's size. The button hangs from the root, not the card, to reach that
    // corner.
    close->rect().set_anchors({1, 1}, {1, 1});
    close->rect().set_pivot({1, 1});
    close->rect().set_anchored_position({-kCloseMargin, -kCloseMargin});
    Image* face = paint(close, kCloseColor, kCircleSprite, true);
    auto* button = close->add_component<Button>();
    button->target_graphic = face;
    button->on_click.add_listener([this] { close_advert(); }, &life_);
    GameObject* glyph = scene.create("Label", close);
    stretch(glyph);
    label(glyph, kCloseGlyph, kBoldFont, kCloseFontSize, kInk);

    raise();
}

void AdNetwork::build_banner() {
    // Makes repeated calls harmless: show_banner on a visible banner, or a second load finishing,
    // keeps the one strip.
    if (banner_strip_.get()) return;
    Scene& scene = engine_->scene();
    GameObject* strip = scene.create(kAdBannerName);
    // Anchored along the bottom edge, the strip takes the screen's width through a zero width
    // delta and a fixed height of 100.
    strip->rect().set_anchors({0, 0}, {1, 0});
    strip->rect().set_pivot({0.5f, 0});
    strip->rect().set_anchored_position({});
    strip->rect().set_size_delta({0, kBannerHeight});
    // A real banner takes the taps that land on it.
    paint(strip, kBannerColor, nullptr, true);
    banner_strip_ = strip;

    GameObject* edge = scene.create("Edge", strip);
    edge->rect().set_anchors({0, 1}, {1, 1});
    edge->rect().set_pivot({0.5f, 1});
    edge->rect().set_anchored_position({});
    edge->rect().set_size_delta({0, kBannerEdgeHeight});
    paint(edge, kBannerEdgeColor);

    GameObject* badge = element(scene, "Badge", strip, {}, kBadgeSize);
    badge->rect().set_anchors({0, 0.5f}, {0, 0.5f});
    badge->rect().set_pivot({0, 0.5f});
    badge->rect().set_anchored_position({kBadgeMargin, 0});
    paint(badge, kBadgeColor, kRoundedSprite);
    GameObject* badge_text = scene.create("Label", badge);
    stretch(badge_text);
    label(badge_text, copy().badge, kBoldFont, kBadgeFontSize, kBadgeTextColor);

    GameObject* caption = element(scene, "Caption", strip, {}, kCaptionSize);
    caption->rect().set_anchors({0, 0.5f}, {0, 0.5f});
    caption->rect().set_pivot({0, 0.5f});
    // Starts after the badge: 24 + 160 + 20 = 204 from the strip's left edge. The pivot on the
    // caption's own left side makes this its start, not its centre.
    caption->rect().set_anchored_position({kBadgeMargin + kBadgeSize.x + kCaptionGap, 0});
    label(caption, copy().caption, kPlainFont, kCaptionFontSize, kCaptionColor,
          TextAlign::MiddleLeft);

    // Puts a full-screen advert back on top if the banner finished loading while one was showing.
    raise();
}

}  // namespace wz
