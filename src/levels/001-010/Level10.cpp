// Level 10: the show is starting; tear the ticket as the usher would.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level10 : public ComponentOf<Level10, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The carried ticket slides home rather than jumping, so the player sees it refused.
    static constexpr float kSnapBackSeconds = 0.3f;

    Ref<GameObject> correct;
    Ref<GameObject> ticket;
    Ref<GameObject> ticketDivided;
    Vec2 originalPos;

    void start() override {
        if (GameObject* t = ticket.get()) originalPos = t->rect().world_position();
        StartContract(true, /*clear_latch=*/false);
    }

    // A ticket grabbed again on its way home follows the finger, not the slide.
    void OnDragStart() {
        if (GameObject* t = ticket.get()) engine()->tweens().kill_target(t);
    }

    // Carrying the ticket to the door gets nobody in: it comes straight back.
    void OnDragEnd() {
        GameObject* t = ticket.get();
        if (!t) return;
        engine()->tweens().kill_target(t);
        engine()
            ->tweens()
            .move_world(t, originalPos, kSnapBackSeconds)
            .ease(Ease::OutBack)
            .owner(this);
    }

    void IsTearing() {
        if (GameObject* t = ticket.get())
            if (Image* image = t->get_component<Image>()) image->set_enabled(false);
        if (GameObject* torn = ticketDivided.get()) torn->set_active(true);
        Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    // Wrong feedback still comes after the pass, as the level always gave it.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level10(TypeRegistry& r) {
    r.add<Level10>("Level10")
        .base<LevelScript>()
        .field("correct", &Level10::correct)
        .field("ticket", &Level10::ticket)
        .field("ticketDivided", &Level10::ticketDivided)
        .field("originalPos", &Level10::originalPos)
        .handler("OnDragStart", &Level10::OnDragStart)
        .handler("OnDragEnd", &Level10::OnDragEnd)
        .handler("IsTearing", &Level10::IsTearing)
        .handler("Correct", &Level10::Correct)
        .handler("Wrong", &Level10::Wrong);
}

}  // namespace wz::game
