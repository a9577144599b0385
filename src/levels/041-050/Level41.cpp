// Level 41: the computer is asleep and has no mouse; the little animal on the desk is one too.
// Put it on the mouse pad (or let it walk over the keyboard) and the screen wakes.
#include "core/level_script.h"

namespace wz::game {

class Level41 : public ComponentOf<Level41, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    // The dark screen laid over the desktop; it goes when the computer wakes.
    Ref<GameObject> display_Black;
    Ref<GameObject> target_1;
    Ref<GameObject> target_2;
    Ref<GameObject> mouse;
    float distance = 50;

    void start() override { StartContract(); }

    void OnDragEnd() {
        // Either place wakes the computer; the latch keeps a second match from counting twice.
        for (GameObject* target : {target_1.get(), target_2.get()}) {
            if (!Reaches(target)) continue;
            if (GameObject* black = display_Black.get()) black->set_active(false);
            Correct();
        }
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }

private:
    bool Reaches(GameObject* target) const {
        GameObject* m = mouse.get();
        return m && target &&
               wz::distance(m->rect().world_position(), target->rect().world_position()) <=
                   distance;
    }
};

void register_Level41(TypeRegistry& r) {
    r.add<Level41>("Level41")
        .base<LevelScript>()
        .field("correct", &Level41::correct)
        .field("display_Black", &Level41::display_Black)
        .field("target_1", &Level41::target_1)
        .field("target_2", &Level41::target_2)
        .field("mouse", &Level41::mouse)
        .field("distance", &Level41::distance)
        .handler("OnDragEnd", &Level41::OnDragEnd)
        .handler("Correct", &Level41::Correct)
        .handler("Wrong", &Level41::Wrong);
}

}  // namespace wz::game
