// Moves the shell's top and bottom controls in on screens more than twice as tall as wide.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz::game {

// On the main UI. When it starts, a screen whose height is more than twice its width (strictly:
// exactly twice keeps the design) gets the tall-screen anchored positions; elements the scene
// leaves unset are skipped.
class ResolutionAdaptation : public ComponentOf<ResolutionAdaptation> {
public:
    Ref<GameObject> levelText, skinButton, backButton, keyButton, hintButton, skipButton;
    Ref<GameObject> achTitle, achScrollRect;
    Ref<GameObject> cha1Title, cha2Title, cha3Title, cha4Title, cha5Title;
    Ref<GameObject> cup1, cup2, cup3, cup4, cup5;
    Ref<GameObject> videoButton;

    // Whether a screen of this many pixels is tall enough to move things.
    static bool IsTallScreen(int width, int height);

protected:
    void start() override;
};

void register_resolution_adaptation_type(TypeRegistry& registry);

}  // namespace wz::game
