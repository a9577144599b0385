// Loading XML through pugixml with errors that name the place: "file:line:column: message".
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace wz {

// Parses `text` into `doc`. On failure returns false and, when `error` is given, sets it to
// "<source_name>:<line>:<column>: <pugixml's description>".
bool parse_xml(pugi::xml_document& doc, std::string_view text, std::string_view source_name,
               std::string* error = nullptr);
// The same for a file on disk; a missing or unreadable file is reported the same way.
bool parse_xml_file(pugi::xml_document& doc, const std::string& path, std::string* error = nullptr);

}  // namespace wz
