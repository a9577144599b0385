// Registration of the localizing label components.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz::game {

// LgTransfer, FontSize, FontFixed, TFTransfer, ArReverse, ArTextFixed and SetArTextSize.
void register_localization_types(TypeRegistry& registry);

// ArReverse's registered instance.
void reset_localization_class_state();

}  // namespace wz::game
