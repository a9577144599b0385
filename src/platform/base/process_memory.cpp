// Anonymous resident memory from /proc, and glibc's arenas and trim.
#include "platform/base/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wz {

// Scans the kernel's status text for one field, and passes two tuning requests to glibc that
// compile to nothing elsewhere.
std::optional<size_t> anonymous_resident_kib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view kField = "RssAnon:";
        if (line.rfind(kField, 0) != 0) continue;
        std::istringstream value(line.substr(kField.size()));
        size_t kib = 0;
        // Skips the padding before the number and stops at the unit; if no number parses, the scan
        // runs on and ends in nullopt.
        if (value >> kib) return kib;
    }
    return std::nullopt;
}

void share_malloc_arenas() {
#if defined(__GLIBC__)
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void give_back_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace wz
