// Registers every engine component type with the reflection registry, once per process.
#pragma once

namespace wz {

void register_platform_types();

}  // namespace wz
