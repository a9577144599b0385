// Level 5: six things float in space; drag every one of them into the black hole.
#include "core/level_script.h"
#include "localization/language_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level05 : public ComponentOf<Level05, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    static constexpr int kThingsToSwallow = 6;
    // The Arabic question goes in once the label has taken its table text and style.
    static constexpr float kArabicQuestionDelay = 0.02f;
    static constexpr const char* kArabicQuestion = "اجعل الثقب الأسود يبتلع كل شيء!";

    Ref<GameObject> blackhole;
    Ref<GameObject> correct;
    Ref<Text> questionText;
    int draggedNum = 0;
    float distance = 200;

    void start() override {
        if (LanguageManager::language == TextLanguage::Arabic) {
            After(kArabicQuestionDelay, [this] {
                Text* q = questionText.get();
                if (!q) return;
                q->set_text(kArabicQuestion);
                // Straight, not mirrored: this line is already in reading order.
                q->rect_transform().set_local_euler({0, 0, 0});
                if (UIManager* ui = UIManager::instance.get()) q->font = ui->arialFont;
            });
        }
        StartContract();
    }

    // A dragged thing's own button must not click when the finger lets go.
    void OnDrag(GameObject* button) { set_button_enabled(button, false); }
    void OnDragEnd(GameObject* button) { set_button_enabled(button, true); }

    void CheckInBlackhole(GameObject* drag) {
        GameObject* hole = blackhole.get();
        if (!drag || !hole) return;
        const Vec2 centre = hole->rect().world_position();
        if (wz::distance(drag->rect().world_position(), centre) > distance) return;
        drag->rect().set_world_position(centre);
        drag->set_active(false);
        if (draggedNum++ == kThingsToSwallow - 1) Correct();
    }

    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }

private:
    static void set_button_enabled(GameObject* obj, bool on) {
        if (!obj) return;
        if (Button* b = obj->get_component<Button>()) b->set_enabled(on);
    }
};

void register_Level05(TypeRegistry& r) {
    r.add<Level05>("Level05")
        .base<LevelScript>()
        .field("blackhole", &Level05::blackhole)
        .field("correct", &Level05::correct)
        .field("questionText", &Level05::questionText)
        .field("draggedNum", &Level05::draggedNum)
        .field("distance", &Level05::distance)
        .handler("OnDrag", &Level05::OnDrag)
        .handler("OnDragEnd", &Level05::OnDragEnd)
        .handler("CheckInBlackhole", &Level05::CheckInBlackhole)
        .handler("Correct", &Level05::Correct)
        .handler("Wrong", &Level05::Wrong);
}

}  // namespace wz::game
