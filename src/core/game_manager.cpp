// GameManager's operations.
#include "core/game_manager.h"

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace wz::game {

void GameManager::DelayHide(GameObject* obj, float duration) {
    if (!obj || !obj->scene()) return;
    Ref<GameObject> target(obj);
    obj->scene()->engine()->timers().after(duration, [target] {
        if (GameObject* o = target.get()) o->set_active(false);
    });
}

}  // namespace wz::game
