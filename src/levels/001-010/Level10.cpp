// Level 10: the show is starting; tear the ticket as the usher would.
#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level10 : public ComponentOf<Level10, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> ticket;
    Ref<GameObject> ticketDivided;
    Vec2 originalPos;

    void start() override {
        if (GameObject* t = ticket.get()) originalPos = t->rect().world_position();
        StartContract(true, /*clear_latch=*/false);
    }

    // Carrying the ticket to the door gets nobody in: it comes straight back.
    void OnDragEnd() {
        if (GameObject* t = ticket.get()) t->rect().set_world_position(originalPos);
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
        .handler("OnDragEnd", &Level10::OnDragEnd)
        .handler("IsTearing", &Level10::IsTearing)
        .handler("Correct", &Level10::Correct)
        .handler("Wrong", &Level10::Wrong);
}

}  // namespace wz::game
