// The process's own memory, for runs that play many scripts in one process.
#pragma once

#include <cstddef>
#include <optional>

namespace wz {

// Lets the allocator keep two arenas: the main thread's, and one that every other thread shares
// (the scene loader, the worker pool, the audio callback). glibc's default gives threads that
// allocate at once arenas of their own, up to eight per core, and memory freed in each stays
// scattered there: resident memory then crept up load after load by a few per cent for nothing
// in use. Measured over four rounds of every solution: 35.7 MiB rising to 38.3 MiB by default,
// 33.4 MiB flat with two arenas, at the same speed (one arena alone made the parsing threads
// queue for it). Call it first thing, before any thread starts.
void share_malloc_arenas();

// Anonymous resident memory in KiB (the heap, the arenas, stacks: what a leak grows), as the
// kernel counts it; none where the system does not say. Pages of the program and its libraries
// are left out: a busy machine takes them back and faults them in again at will, which made a
// count that held them swing by megabytes between two runs of the same plays.
std::optional<size_t> anonymous_resident_kib();

// Hands the memory the allocator keeps after frees back to the system. glibc keeps it scattered
// through its arenas; a run that builds and tears down one engine after another would carry
// each one's leftovers into the next one's figures. Memory still in use is not touched, so a
// real leak still shows.
void give_back_freed_memory();

}  // namespace wz
