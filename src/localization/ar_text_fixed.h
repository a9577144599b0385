// ArTextFixed: in Arabic, a label given a plain Arabic line in the scene shows it shaped;
// without a line, the label is mirrored like every other Arabic label.
#pragma once

#include <string>

#include "platform/reflect/type_registry.h"

namespace wz {
class Text;
}  // namespace wz

namespace wz::game {

class ArTextFixed : public ComponentOf<ArTextFixed> {
public:
    std::string str;
    Ref<Text> targetTxt;

protected:
    void start() override;
};

void register_ar_text_fixed_type(TypeRegistry& registry);

}  // namespace wz::game
