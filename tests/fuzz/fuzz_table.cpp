// Every fuzz target by name, for the regression test; each fuzz program links only its own.
#include "fuzz_targets.h"

namespace wz::fuzz {

std::vector<Target> targets() {
    std::vector<Target> all(std::begin(kEngineTargets), std::end(kEngineTargets));
    all.insert(all.begin() + 2, kLevelTarget);
    return all;
}

}  // namespace wz::fuzz
