// The rating flow in the real shell: the rate box's buttons and stars, and where each rating goes.
#include "meta/rate_manager.h"

#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

// Drives the rating flow and judges it mainly by the last URL handed to the engine's url service.
// Tests set fields of the one RateManager where they need to, then either call the static Rate()
// directly or open the box and use its stars and buttons. A rating at or above the threshold opens
// the store page, a lower one a feedback mail.
class Rating : public GameTest {
protected:
    RateManager& rate() { return *RateManager::instance.get(); }
    // Returns a reference, so the empty answer for "nothing opened yet" is a static that outlives
    // the call.
    const std::string& last_url() {
        static const std::string none;
        const auto& opened = engine.services().urls.opened();
        return opened.empty() ? none : opened.back();
    }
    RateBoxUI* open_box() {
        RateManager::Show();
        step();
        return engine.scene().find_component<RateBoxUI>();
    }
};

TEST_F(Rating, HighRatingsGoToTheStoreAndTheOthersToAFeedbackMail) {
    const std::string store = "https://play.google.com/store/apps/details?id=org.wizzle.game";
    rate().toEmail = "me@x.example";
    rate().subject = "Wizzle feedback";
    rate().text = "Hello";
    struct Case {
        int rating;
        bool include;
        std::string url;
    };
    // These run with the scene's own threshold: 4 still opens the store, 3 already gives a mail.
    // The include flag makes no difference to the store link.
    const Case cases[] = {
        {5, true, store},
        {4, false, store},
        {3, true, "mailto:me@x.example?subject=Wizzle%20feedback%20%5B3%20Stars%5D&body=Hello"},
        {1, true, "mailto:me@x.example?subject=Wizzle%20feedback%20%5B1%20Stars%5D&body=Hello"},
        {2, false, "mailto:me@x.example?subject=Wizzle%20feedback&body=Hello"},
    };
    for (const Case& c : cases) {
        rate().includeGivenRating = c.include;
        RateManager::Rate(c.rating);
        EXPECT_EQ(last_url(), c.url) << c.rating;
    }
    // A rating equal to the threshold counts as high enough, so 3 now opens the store.
    rate().minRatingToPublish = 3;
    RateManager::Rate(3);
    EXPECT_EQ(last_url(), store) << "the threshold is the scene's to set";
    rate().applicationId = "com.example.other";
    RateManager::Rate(5);
    EXPECT_EQ(last_url(), "https://play.google.com/store/apps/details?id=com.example.other")
        << "so is the game's id on the store";
}

TEST_F(Rating, TheRateButtonWaitsForAStarAndAnEmptyCaptionHidesItsButton) {
    rate().optOutButton = "";
    rate().postponeButton = "Later";
    RateBoxUI* box = open_box();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->rateButton->is_interactable());
    EXPECT_FALSE(box->optOutButton->game_object()->active_self());
    EXPECT_TRUE(box->laterButton->game_object()->active_self());
    // Three stars fill indices 0 to 2 and unlock the button; going back to 0 locks it again.
    box->Stars(3);
    EXPECT_TRUE(box->rateButton->is_interactable());
    for (size_t i = 0; i < box->stars.size(); ++i)
        EXPECT_EQ(box->stars[i]->color, i < 3 ? box->filledColor : box->emptyColor) << i;
    box->Stars(0);
    EXPECT_FALSE(box->rateButton->is_interactable());
}

TEST_F(Rating, TheBoxSendsTheChosenRatingAndGoesAfterItsHideAnimation) {
    RateBoxUI* box = open_box();
    ASSERT_NE(box, nullptr);
    // The Ref turns false once the object is destroyed, while the plain box pointer would dangle.
    Ref<GameObject> object = box->game_object();
    box->Stars(5);
    box->Rate();
    // The link opens at once, before the hide animation has run.
    EXPECT_EQ(last_url(), "https://play.google.com/store/apps/details?id=org.wizzle.game");
    wait(0.5f);
    EXPECT_FALSE(object) << "destroyed by the end of its hide animation";
    RateBoxUI* again = open_box();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->game_object()->parent(), rate().canvasT.get()) << "the canvas is made once";
    // The first call starts the closing; the second follows with no frame between and finds
    // nothing left to close.
    EXPECT_TRUE(RateManager::CloseOpenBox());
    EXPECT_FALSE(RateManager::CloseOpenBox()) << "already on its way out";
}

}  // namespace
}  // namespace wz::game::test
