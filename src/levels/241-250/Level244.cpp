// Level 244: the open envelope takes the present: dropped on it, the gift is posted.
#include "levels/241-250/drop_log.h"
#include "levels/241-250/gift_level.h"

namespace wz::game {

class Level244 : public GiftLevel<Level244> {
public:
    // The envelope is wide: a drop within this squared distance (about 141 units) goes in.
    static constexpr float kInMailSq = 20000;

    Ref<GameObject> openMail;
    Ref<GameObject> gift;

    void onGiftDragEnd() {
        GameObject* g = gift.get();
        GameObject* mail = openMail.get();
        if (!g || !mail || isPassed) return;
        const float d = SquaredDistance(openMail, gift);
        log_reach("gift to mail", d);
        if (d >= kInMailSq) return;
        g->set_active(false);
        mail->set_active(false);
        Correct();
    }
};

void register_Level244(TypeRegistry& r) {
    register_gift_level(r.add<Level244>("Level244"))
        .field("openMail", &Level244::openMail)
        .field("gift", &Level244::gift)
        .handler("onGiftDragEnd", &Level244::onGiftDragEnd);
}

}  // namespace wz::game
