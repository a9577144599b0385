// Screenshots to PNG, written for speed: a start-up picture must not cost more than the start.
#pragma once

#include <string>

struct SDL_Surface;

namespace wz {

// Writes an opaque ARGB8888 surface (a read-back screen) as an RGB PNG. zlib's fastest level
// with the Sub filter only, instead of the default level and libpng's trial of every filter on
// every row, writes a phone screen about six times faster for a file about a third larger; the
// rows are compressed in strips side by side. False, with the reason, when the file cannot be
// written.
bool write_screen_png(const SDL_Surface& surface, const std::string& path, std::string& error);

}  // namespace wz
