// Level 119: every animal to its own meal: the mouse to the cheese, the rabbit to the carrot,
// the monkey to the banana.
#include <algorithm>
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"

namespace wz::game {

class Level119 : public ComponentOf<Level119, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kItems = 3;

    Ref<GameObject> correct;
    // Item i belongs on target i.
    std::vector<Ref<GameObject>> dragItems;
    std::vector<Ref<GameObject>> target;
    float distance = 200;
    bool broken = false;

    void start() override { StartContract(); }

    // Every drop counts all items again, so ones placed earlier keep counting.
    void OnDragEnd() {
        int count = 0;
        const size_t n = std::min(dragItems.size(), target.size());
        for (size_t i = 0; i < n; ++i) {
            GameObject* item = dragItems[i].get();
            GameObject* spot = target[i].get();
            if (!item || !spot) continue;
            const Vec2 at = spot->rect().world_position();
            if (wz::distance(item->rect().world_position(), at) > distance) continue;
            item->rect().set_world_position(at);
            ++count;
            Log::info(std::to_string(count));
            if (count == kItems) Correct();
        }
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level119(TypeRegistry& r) {
    r.add<Level119>("Level119")
        .base<LevelScript>()
        .field("correct", &Level119::correct)
        .field("dragItems", &Level119::dragItems)
        .field("target", &Level119::target)
        .field("distance", &Level119::distance)
        .field("broken", &Level119::broken)
        .handler("OnDragEnd", &Level119::OnDragEnd)
        .handler("Correct", &Level119::Correct);
}

}  // namespace wz::game
