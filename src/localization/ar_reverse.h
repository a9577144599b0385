// Right-to-left Arabic by mirroring: a label turned about its vertical axis, in the mirror font.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz {
class Text;
}  // namespace wz

namespace wz::game {

class ArReverse : public ComponentOf<ArReverse> {
public:
    static inline Ref<ArReverse> instance;

    // Kept for the scene; the mirroring does not use them.
    bool tashkeel = true;
    bool hinduNumbers = true;
    Ref<Text> questionText;

    // In Arabic: turns the label to (its x, 180, its z) at once and gives it UIManager's mirror
    // font, which the renderer draws to read right through that turn. Other languages: nothing.
    static void FixArText(Text* arText);

    static void ResetClassState();

protected:
    void start() override;
    void on_destroy() override;
};

void register_ar_reverse_type(TypeRegistry& registry);

}  // namespace wz::game
