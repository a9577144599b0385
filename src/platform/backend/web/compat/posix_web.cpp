// A page starts no programs: Emscripten's C library has no posix_spawnp at all, which the
// engine's URL opener links against. The page opens links through the browser instead
// (web_front_end.cpp sets the opener's launcher), so this only answers "not here".
#include <cerrno>
#include <spawn.h>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}
