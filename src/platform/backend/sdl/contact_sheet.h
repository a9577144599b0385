// One picture of many: screenshots shrunk into a grid, for looking at every level at a glance.
#pragma once

#include <string>
#include <vector>

namespace wz {

// Writes `out` (PNG) with the pictures in rows of `columns`, each shrunk to `thumb_width`
// pixels wide keeping its shape; unreadable pictures leave a grey gap. False when nothing
// could be written.
bool write_contact_sheet(const std::vector<std::string>& pictures, const std::string& out,
                         int columns = 10, int thumb_width = 150);

}  // namespace wz
