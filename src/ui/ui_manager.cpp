// UIManager's calls from level scripts.
#include "ui/ui_manager.h"

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

constexpr int kSuccessHaptic = 4;

}  // namespace

void UIManager::DoVibrate(int kind) {
    if (kind == kSuccessHaptic)
        if (GameObject* m = mask.get()) m->set_active(true);
    if (Engine* e = engine()) e->services().haptics.trigger(static_cast<HapticKind>(kind));
}

void UIManager::SetHintMessage(int id1, int id2) {}
void UIManager::GamePass() {}
void UIManager::SetPassedMessage(int id) {}

}  // namespace wz::game
