// Level 63: the bag needs a hook, and the question mark on the sign is one. Hang it on the nail.
#include "core/level_script.h"
#include "localization/language_manager.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level63 : public ComponentOf<Level63, LevelScript> {
public:
    static constexpr float kHangSeconds = 0.3f;
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.5f;
    // How a hook hangs on the nail.
    static constexpr Vec3 kHungEuler{0, 0, -69};

    Ref<GameObject> correct;
    Ref<GameObject> hook;
    Ref<GameObject> target;
    // The sign's question mark; Arabic writes its own the other way round.
    Ref<GameObject> question;
    Ref<GameObject> arQuestion;
    float distance = 200;

    void start() override {
        const bool arabic = LanguageManager::language == TextLanguage::Arabic;
        if (GameObject* q = question.get()) q->set_active(!arabic);
        if (GameObject* q = arQuestion.get()) q->set_active(arabic);
        StartContract();
    }

    void OnDragEnd() {
        GameObject* h = hook.get();
        GameObject* t = target.get();
        if (!h || !t || isPassed) return;
        if (wz::distance(h->rect().world_position(), t->rect().world_position()) > distance) return;
        isPassed = true;
        h->rect().set_world_position(t->rect().world_position());
        engine()->tweens().rotate(h, kHungEuler, kHangSeconds).owner(this);
        invoke("Correct", kCorrectDelay);
    }

    // The drop latched already.
    void Correct() {
        if (GameObject* c = correct.get()) c->set_as_last_sibling();
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level63(TypeRegistry& r) {
    r.add<Level63>("Level63")
        .base<LevelScript>()
        .field("correct", &Level63::correct)
        .field("hook", &Level63::hook)
        .field("target", &Level63::target)
        .field("question", &Level63::question)
        .field("arQuestion", &Level63::arQuestion)
        .field("distance", &Level63::distance)
        .handler("OnDragEnd", &Level63::OnDragEnd)
        .handler("Correct", &Level63::Correct);
}

}  // namespace wz::game
