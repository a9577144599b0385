// Level 123: sister always picks the hand that beats her brother's; swap the two players
// before the game starts, and the brother wins.
#include <vector>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace wz::game {

// Stages a hand game whose outcome depends on whether the players were swapped, not on the hand
// chosen. start records both home positions, OnDragEnd exchanges or restores them and sets
// isSwapped, and OnClick picks the two hand sprites. OnStartButtonClick animates the hands and
// sets two timers that read isSwapped when they fire: the first leads to Wrong, the second to
// Correct or to another round.
class Level123 : public ComponentOf<Level123, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;
    static constexpr float kHideStart = 0.2f;
    static constexpr float kHandGrow = 0.3f;
    static constexpr int kHandLoops = 3;  // grow, shrink, grow
    static constexpr float kWrongAt = 0.8f;
    static constexpr float kResultAt = 1.8f;
    static constexpr float kShowStart = 0.4f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> sister;
    Ref<GameObject> brother;
    Ref<Image> select_Sister;
    Ref<Image> select_Brother;
    std::vector<Sprite> sprites;  // each beats the one before it, the first beats the last
    Ref<Button> startButton;
    float distance = 100;  // world units; players dropped this close (inclusive) swap
    bool isSwapped = false;
    Vec2 originPos_Sister;
    Vec2 originPos_Brother;

    void start() override {
        if (!StartContract()) return;
        if (GameObject* s = sister.get()) originPos_Sister = s->rect().world_position();
        if (GameObject* b = brother.get()) originPos_Brother = b->rect().world_position();
        // The sister's hand is hidden by scale, not deactivated, and stays so until the start
        // button grows it.
        if (Image* hand = select_Sister.get()) hand->game_object()->rect().set_local_scale({0, 0, 0});
        if (Button* b = startButton.get()) b->on_click.add_listener([this] { OnStartButtonClick(); }, this);
    }

    void OnDragEnd() {
        GameObject* s = sister.get();
        GameObject* b = brother.get();
        // After a swap later drops return here, so neither player is moved again by this handler.
        if (isSwapped || !s || !b) return;
        if (wz::distance(s->rect().world_position(), b->rect().world_position()) <= distance) {
            isSwapped = true;
            // Each player takes the other's recorded home; the current positions will not do,
            // since dragging has already changed them.
            s->rect().set_world_position(originPos_Brother);
            b->rect().set_world_position(originPos_Sister);
        } else {
            s->rect().set_world_position(originPos_Sister);
            b->rect().set_world_position(originPos_Brother);
        }
    }

    // The brother shows hand `index`; the sister the one that beats it.
    void OnClick(int index) {
        const int n = int(sprites.size());
        // This also covers an empty sprite list: with n at 0 no index gets through, so the modulo
        // below never divides by zero.
        if (index < 0 || index >= n) return;
        set_hand(select_Brother.get(), sprites[size_t(index)]);
        // With three sprites, index 0 gives the sister sprite 1, and index 2 wraps round to sprite
        // 0.
        set_hand(select_Sister.get(), sprites[size_t((index + 1) % n)]);
    }

    void OnStartButtonClick() {
        if (isPassed) return;
        Button* button = startButton.get();
        if (!button) return;
        auto& tweens = engine()->tweens();
        tweens.scale(button->game_object(), 0.f, kHideStart).owner(this);
        for (Image* hand : {select_Sister.get(), select_Brother.get()}) {
            if (!hand) continue;
            // Reset each round, because the brother's hand is still full size after a lost one.
            hand->game_object()->rect().set_local_scale({0, 0, 0});
            // Three legs of 0.3 s take 0.9 s in all. The odd count matters: an even one would end
            // with the hand shrunk to nothing.
            tweens.scale(hand->game_object(), 1.f, kHandGrow)
                .loops(kHandLoops, LoopType::Yoyo)
                .owner(this);
        }
        // Fires a second before the result and does nothing if the players are swapped, so a lost
        // round shows its mark first and gets the button back afterwards.
        After(kWrongAt, [this] { Wrong(); });
        After(kResultAt, [this] {
            if (isSwapped) {
                Correct();
                return;
            }
            // Only the sister's hand is hidden again; the brother's stays in view for the next
            // choice.
            if (Image* hand = select_Sister.get())
                hand->game_object()->rect().set_local_scale({0, 0, 0});
            if (Button* b = startButton.get())
                engine()->tweens().scale(b->game_object(), 1.f, kShowStart).owner(this);
        });
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

    // With the players swapped the sister's win is no loss of ours.
    void Wrong() {
        if (isSwapped) return;
        ShowWrong(wrong.get());
    }

private:
    static void set_hand(Image* image, const Sprite& sprite) {
        if (!image || image->sprite.name == sprite.name) return;
        // The three hands are drawn at one size, the layout's, so the swap keeps the rect.
        image->sprite = sprite;
    }
};

// The two home positions are not registered, as start records them from the scene.
void register_Level123(TypeRegistry& r) {
    r.add<Level123>("Level123")
        .base<LevelScript>()
        .field("correct", &Level123::correct)
        .field("wrong", &Level123::wrong)
        .field("sister", &Level123::sister)
        .field("brother", &Level123::brother)
        .field("select_Sister", &Level123::select_Sister)
        .field("select_Brother", &Level123::select_Brother)
        .field("sprites", &Level123::sprites)
        .field("startButton", &Level123::startButton)
        .field("distance", &Level123::distance)
        .field("isSwapped", &Level123::isSwapped)
        .handler("OnDragEnd", &Level123::OnDragEnd)
        .handler("OnClick", &Level123::OnClick)
        .handler("OnStartButtonClick", &Level123::OnStartButtonClick)
        .handler("Correct", &Level123::Correct)
        .handler("Wrong", &Level123::Wrong);
}

}  // namespace wz::game
