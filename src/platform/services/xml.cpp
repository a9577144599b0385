// pugixml parsing with its byte offsets turned into line and column numbers.
#include "platform/services/xml.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace wz {

// Parses XML text as UTF-8 with pugixml and, on failure, describes the error as
// source:line:column. The file version reads the whole file first and passes its path as the
// source name, so both report in the same form. The error pointer may be null, and it is left
// untouched on success.
bool parse_xml(pugi::xml_document& doc, std::string_view text, std::string_view source_name,
               std::string* error) {
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return true;
    if (error) {
        const auto offset = size_t(std::max<ptrdiff_t>(result.offset, 0));
        // Cut at the error and limited to the text's length, so the counts below cover only what
        // comes before it.
        const std::string_view before = text.substr(0, std::min(offset, text.size()));
        const size_t line_start = before.rfind('\n');
        const size_t line = 1 + size_t(std::count(before.begin(), before.end(), '\n'));
        const size_t column =
            line_start == std::string_view::npos ? offset + 1 : offset - line_start;
        *error = std::string(source_name) + ":" + std::to_string(line) + ":" +
                 std::to_string(column) + ": " + result.description();
    }
    return false;
}

bool parse_xml_file(pugi::xml_document& doc, const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes this test, and the parser then judges it.
    if (!in || in.bad()) {
        if (error) *error = path + ": cannot read the file";
        return false;
    }
    // The temporary string may go afterwards, because load_buffer parses a copy of its own.
    return parse_xml(doc, text.str(), path, error);
}

}  // namespace wz
