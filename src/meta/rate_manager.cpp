// RateManager and its rate box: spawning the box, the stars, and opening the store or the mail.
#include "meta/rate_manager.h"

#include "meta/rate_link.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/show_hide.h"

namespace wz::game {
namespace {

// Asks the player for a star rating and opens the store page or a feedback mail.
// RateManager::Show() goes through the shared `instance` to spawn a box, fill in its texts and
// remember it as the open one. RateBoxUI keeps the number of stars tapped; its Rate() starts the
// way out and hands the number back to RateManager, which picks the link. Later() and OptOut()
// only close the box.
constexpr const char* kShowTrigger = "Show";
constexpr const char* kHideTrigger = "Hide";

void set_label(const Ref<Text>& ref, const std::string& text) {
    if (Text* t = ref.get()) t->text = text;
}

// Resets x and y alone; z keeps its value from the prefab.
void scale_to_one(GameObject& o) {
    const Vec3 s = o.rect().local_scale();
    o.rect().set_local_scale({1, 1, s.z});
}

}  // namespace

void RateManager::awake() {
    instance = this;
}

void RateManager::on_destroy() {
    // Only the current instance clears the reference, so destroying an older manager does not drop
    // a newer one.
    if (instance.get() == this) instance.reset();
}

void RateManager::Show() {
    if (RateManager* m = instance.get()) m->SpawnBox();
}

void RateManager::SpawnBox() {
    Scene& scene = engine()->scene();
    // The canvas is made for the first box and reused for later ones.
    if (!canvasT) {
        const GameObject* prefab = canvasPrefab.get();
        if (!prefab) {
            Log::warning("RateManager: no canvasPrefab to hold the rate box");
            return;
        }
        GameObject* canvas = scene.instantiate(*prefab, scene.root());
        canvas->set_active(true);
        canvasT = canvas;
    }
    // Over everything the game shows, as a canvas with a high sorting order would be.
    canvasT->set_as_last_sibling();
    // A negative style turns into a huge `size_t`, fails the range check and ends in the same
    // warning as one past the end.
    const size_t style = size_t(boxStyle);
    const GameObject* box_prefab =
        style < rateBoxPrefabs.size() ? rateBoxPrefabs[style].get() : nullptr;
    if (!box_prefab) {
        Log::warning("RateManager: no rate box for style " + std::to_string(boxStyle));
        return;
    }
    GameObject* box = scene.instantiate(*box_prefab, canvasT.get());
    box->set_active(true);
    RateBoxUI* ui = box->get_component<RateBoxUI>();
    if (!ui) {
        Log::warning("RateManager: the rate box carries no RateBoxUI");
        return;
    }
    ui->SetUIText(title, message, optOutButton, postponeButton, rateButton);
    openBox_ = ui;
}

// Returns true only if a box was told to close. One already on its way out does not count, so a
// second call during its animation returns false.
bool RateManager::CloseOpenBox() {
    RateManager* m = instance.get();
    RateBoxUI* box = m ? m->openBox_.get() : nullptr;
    if (!box || box->leaving() || !box->game_object()->active_in_hierarchy()) return false;
    box->Later();
    return true;
}

void RateManager::Rate(int rating) {
    if (RateManager* m = instance.get()) m->OpenRatingLink(rating);
}

void RateManager::OpenRatingLink(int rating) {
    // A rating equal to the minimum goes to the store: with a minimum of 4, 4 stars open the store
    // page and 3 open the mail.
    const std::string link =
        rating >= minRatingToPublish
            ? store_page_link(applicationId)
            : feedback_mail_link(toEmail, subject, text, rating, includeGivenRating);
    engine()->services().urls.open(link);
}

void RateBoxUI::SetUIText(const std::string& title, const std::string& message,
                          const std::string& optOut, const std::string& later,
                          const std::string& rate) {
    set_label(titleText, title);
    set_label(messageText, message);
    set_label(optOutText, optOut);
    set_label(laterText, later);
    set_label(rateText, rate);
    // Stays closed until Stars() receives a rating of at least 1.
    if (Button* b = rateButton.get()) b->set_interactable(false);
    // An empty label means the choice is not offered, so its button is hidden instead of shown
    // blank.
    if (optOut.empty()) hide(optOutButton);
    if (later.empty()) hide(laterButton);
    GameObject& box = *game_object();
    // Anchors in opposite corners with no offset and no extra size make the box fill its parent,
    // whatever size the prefab had. The scale is then reset on the box and on its first child.
    box.rect().set_anchors({0, 0}, {1, 1});
    box.rect().set_anchored_position({0, 0});
    box.rect().set_size_delta({0, 0});
    scale_to_one(box);
    if (!box.children().empty()) scale_to_one(*box.children().front());
}

// A rating of 3 fills the stars at indices 0, 1 and 2 and gives the rest the empty colour. A
// rating of 0 empties them all and closes the rate button again.
void RateBoxUI::Stars(int _rating) {
    rating = _rating;
    if (Button* b = rateButton.get()) b->set_interactable(rating >= 1);
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].get()) star->color = int(i) < rating ? filledColor : emptyColor;
}

void RateBoxUI::Rate() {
    Hide();
    RateManager::Rate(rating);
}

void RateBoxUI::Later() {
    Hide();
}

void RateBoxUI::OptOut() {
    Hide();
}

// Clears the leaving mark, so CloseOpenBox() can close the box again.
void RateBoxUI::Show() {
    leaving_ = false;
    if (Animator* a = showAnimator.get()) a->set_trigger(kShowTrigger);
}

void RateBoxUI::Hide() {
    // Set before the animation starts, so that CloseOpenBox() passes over the box while it plays.
    leaving_ = true;
    if (Animator* a = showAnimator.get())
        a->set_trigger(kHideTrigger);
    else
        Die();  // nothing to play the way out: go at once
}

// Hide() calls this only when there is no animator. With one, the box stays in the scene until Die
// is called through its registered handler.
void RateBoxUI::Die() {
    engine()->scene().destroy(game_object());
}

void RateBtnUI::awake() {
    // The listener goes through the static Show(), so it uses the manager current at the time of
    // the click and does nothing if there is none.
    if (Button* b = game_object()->get_component<Button>())
        b->on_click.add_listener([] { RateManager::Show(); }, this);
}

void register_rate_types(TypeRegistry& r) {
    r.add<RateManager>("RateManager")
        .field("minRatingToPublish", &RateManager::minRatingToPublish)
        .field("title", &RateManager::title)
        .field("message", &RateManager::message)
        .field("rateButton", &RateManager::rateButton)
        .field("postponeButton", &RateManager::postponeButton)
        .field("optOutButton", &RateManager::optOutButton)
        .field("toEmail", &RateManager::toEmail)
        .field("applicationId", &RateManager::applicationId)
        .field("subject", &RateManager::subject)
        .field("text", &RateManager::text)
        .field("includeGivenRating", &RateManager::includeGivenRating)
        .field("appStoreAppId", &RateManager::appStoreAppId)
        .field("canvasPrefab", &RateManager::canvasPrefab)
        .field("rateBoxPrefabs", &RateManager::rateBoxPrefabs)
        .field("boxStyle", &RateManager::boxStyle);
    // Hide() is not among the handlers: bindings close the box through Rate, Later or OptOut,
    // which all call it.
    r.add<RateBoxUI>("RateBoxUI")
        .field("rectTrans", &RateBoxUI::rectTrans)
        .field("showAnimator", &RateBoxUI::showAnimator)
        .field("titleText", &RateBoxUI::titleText)
        .field("messageText", &RateBoxUI::messageText)
        .field("optOutText", &RateBoxUI::optOutText)
        .field("laterText", &RateBoxUI::laterText)
        .field("rateText", &RateBoxUI::rateText)
        .field("optOutButton", &RateBoxUI::optOutButton)
        .field("laterButton", &RateBoxUI::laterButton)
        .field("rateButton", &RateBoxUI::rateButton)
        .field("stars", &RateBoxUI::stars)
        .field("emptyColor", &RateBoxUI::emptyColor)
        .field("filledColor", &RateBoxUI::filledColor)
        .field("rating", &RateBoxUI::rating)
        .handler("Stars", &RateBoxUI::Stars)
        .handler("Rate", &RateBoxUI::Rate)
        .handler("Later", &RateBoxUI::Later)
        .handler("OptOut", &RateBoxUI::OptOut)
        .handler("Show", &RateBoxUI::Show)
        .handler("Die", &RateBoxUI::Die);
    r.add<RateBtnUI>("RateBtnUI");
}

}  // namespace wz::game
