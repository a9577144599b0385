// Level 82: the room is dark and there is no switch on the wall; the switch hides in a book.
#include "core/level_script.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level82 : public ComponentOf<Level82, LevelScript> {
public:
    // The light comes on at once; the tick waits until the room has been seen lit.
    static constexpr float kTickSeconds = 1.f;
    static constexpr float kPassDelay = 2.f;

    Ref<GameObject> correct;
    Ref<GameObject> bookRight;
    Ref<GameObject> light;

    void start() override { StartContract(); }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        show(light);
        if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticSuccess);
        show(bookRight);
        After(kTickSeconds, [this] { ShowTick(); });
        SchedulePass(kPassDelay, PassBy::Invoke);
    }

private:
    void ShowTick() {
        if (Discarded() || HoldWhileOffScreen([this] { ShowTick(); })) return;
        show(correct);
    }

    static void show(const Ref<GameObject>& ref) {
        if (GameObject* g = ref.get()) g->set_active(true);
    }
};

void register_Level82(TypeRegistry& r) {
    r.add<Level82>("Level82")
        .base<LevelScript>()
        .field("correct", &Level82::correct)
        .field("bookRight", &Level82::bookRight)
        .field("light", &Level82::light)
        .handler("Correct", &Level82::Correct);
}

}  // namespace wz::game
