// KeepUpright: undoes a parent's mirror turn on its own object.
#include "localization/keep_upright.h"

namespace wz::game {
namespace {

// Compares the parent's mirroring with the turn last applied each frame, and rewrites the object's
// y angle only when they differ.
constexpr float kHalfTurn = 180;

bool mirrored(const GameObject* g) {
    return g && g->rect().local_to_world().determinant() < 0;
}

}  // namespace

void KeepUpright::update(float) {
    const bool parent_mirrored = mirrored(game_object()->parent());
    if (parent_mirrored == turned_) return;
    RectTransform& rect = game_object()->rect();
    const Vec3 euler = rect.local_euler();
    // Turning back sets y to 0, not to whatever angle it had before; x and z are kept.
    rect.set_local_euler({euler.x, parent_mirrored ? kHalfTurn : 0.f, euler.z});
    turned_ = parent_mirrored;
}

void register_keep_upright_type(TypeRegistry& r) {
    r.add<KeepUpright>("KeepUpright");
}

}  // namespace wz::game
