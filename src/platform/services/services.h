// The services a front end hands to the engine: storage, device facts, randomness and the rest.
#pragma once

namespace wz {

struct Services {};

}  // namespace wz
