// RateManager: the rate box with its stars, and where a rating sends the player.
#pragma once

#include <string>
#include <vector>

#include "meta/rate_link.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Animator;
class Button;
class Image;
class Text;
}  // namespace wz

namespace wz::game {

class RateBoxUI;

class RateManager : public ComponentOf<RateManager> {
public:
    enum class BoxStyle { Style1 = 0, Style2 = 1, Style3 = 2 };

    // The last one made; a later rate manager replaces an earlier one.
    static inline Ref<RateManager> instance;

    int minRatingToPublish = 4;
    // Captions of the box: its title and message and its three buttons.
    std::string title, message, rateButton, postponeButton, optOutButton;
    std::string toEmail, subject, text;
    bool includeGivenRating = false;
    // The game's id on the store, whose page a good rating opens.
    std::string applicationId = kApplicationId;
    // Kept for saves and layouts from other platforms; the store page here needs no id of it.
    std::string appStoreAppId;
    Ref<GameObject> canvasPrefab;
    std::vector<Ref<GameObject>> rateBoxPrefabs;
    int boxStyle = int(BoxStyle::Style1);
    Ref<GameObject> canvasT;

    // Puts up a rate box of the instance's style.
    static void Show();
    // Ratings of minRatingToPublish or more open the store page, others the feedback mail.
    static void Rate(int rating);
    // Closes a rate box on the screen as its Later button does; false when there is none.
    static bool CloseOpenBox();

    static void ResetClassState() { instance.reset(); }

protected:
    void awake() override;
    void on_destroy() override;

private:
    void SpawnBox();
    void OpenRatingLink(int rating);

    Ref<RateBoxUI> openBox_;
};

// One rate box: five stars, a rate button that waits for a star, "later" and "never".
class RateBoxUI : public ComponentOf<RateBoxUI> {
public:
    Ref<GameObject> rectTrans;
    Ref<Animator> showAnimator;
    Ref<Text> titleText, messageText, optOutText, laterText, rateText;
    Ref<Button> optOutButton, laterButton, rateButton;
    std::vector<Ref<Image>> stars;
    Color emptyColor{0.8f, 0.8f, 0.8f, 1};
    Color filledColor{1, 0.8f, 0.2f, 1};
    int rating = 0;

    void SetUIText(const std::string& title, const std::string& message, const std::string& optOut,
                   const std::string& later, const std::string& rate);
    void Stars(int _rating);
    void Rate();
    void Later();
    void OptOut();
    void Show();
    // Called by the end of the hide animation.
    void Die();

    // Whether Later, OptOut or Rate has already sent the box away.
    bool leaving() const { return leaving_; }

private:
    void Hide();

    bool leaving_ = false;
};

// On a button: a press puts up the rate box.
class RateBtnUI : public ComponentOf<RateBtnUI> {
protected:
    void awake() override;
};

void register_rate_types(TypeRegistry& registry);

}  // namespace wz::game
