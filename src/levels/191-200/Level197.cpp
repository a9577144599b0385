// Level 197: Grandma lives far away; the present goes to her inside the open envelope.
#include <string>

#include "platform/base/log.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level197 : public ChristmasLevel<Level197> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The present goes in when dropped closer to the envelope than this squared distance (~141).
    static constexpr float kInMailSq = 20000;

    Ref<GameObject> openMail;
    Ref<GameObject> gift;

    void onGiftDragEnd() {
        GameObject* mail = openMail.get();
        GameObject* present = gift.get();
        if (!mail || !present) return;
        const float gap =
            (mail->rect().anchored_position() - present->rect().anchored_position()).sqr_length();
        Log::info(std::to_string(gap));
        if (gap >= kInMailSq) return;
        mail->set_active(false);
        present->set_active(false);
        Correct();
    }
};

void register_Level197(TypeRegistry& r) {
    register_christmas_level(r.add<Level197>("Level197"))
        .field("openMail", &Level197::openMail)
        .field("gift", &Level197::gift)
        .handler("onGiftDragEnd", &Level197::onGiftDragEnd);
}

}  // namespace wz::game
