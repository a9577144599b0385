// The level texts: the string-table document read into a map from text id to the chosen column.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace wz::game {

class StringTable {
public:
    // Reads one column of a "Strings" document. On a document that cannot be read at all the
    // table stays as it was and an error names the source; a bad entry stops the reading there,
    // keeping the entries before it. A column no entry has at all gives empty texts and one
    // error naming the file and the column. Returns false when anything went wrong.
    bool load(std::string_view xml_text, std::string_view column, std::string_view source_name);
    // The same, from a document already parsed (a background load parses the table once).
    bool load(const pugi::xml_document& doc, std::string_view column, std::string_view source_name);

    // The text of an id; a missing id yields the empty text and, the first time it is asked
    // for, one log line naming it and the table's file.
    const std::string& text(int id) const;
    bool contains(int id) const { return dict_.count(id) != 0; }
    size_t size() const { return dict_.size(); }
    bool loaded() const { return loaded_; }

private:
    std::map<int, std::string> dict_;
    std::string source_;  // the file the texts came from, for messages
    bool loaded_ = false;
    // Ids already reported missing: a label asked again says nothing new.
    mutable std::set<int> reported_missing_;
};

}  // namespace wz::game
