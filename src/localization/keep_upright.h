// An icon inside a label that Arabic turns about its vertical axis: the label reads right
// through the turn, but a picture under it would show mirrored, so the icon turns back.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

class KeepUpright : public ComponentOf<KeepUpright> {
protected:
    // Checked every frame: a label may be turned after its icon starts (a start button turns a
    // moment late), and turned back when the language changes.
    void update(float dt) override;

private:
    bool turned_ = false;
};

void register_keep_upright_type(TypeRegistry& registry);

}  // namespace wz::game
