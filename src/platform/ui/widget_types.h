// Registration of the interactive widgets (buttons, toggles, sliders, fields, scroll views, masks).
#pragma once

namespace wz {

class TypeRegistry;

// Adds the widget types with their fields and handlers; calling it again does nothing.
void register_widget_types(TypeRegistry& registry);

}  // namespace wz
