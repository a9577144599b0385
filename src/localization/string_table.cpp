// String-table loading with pugixml; failures are logged, never thrown, as the game's data is trusted.
#include "localization/string_table.h"

#include <pugixml.hpp>

#include "core/object_names.h"
#include "platform/base/log.h"
#include "platform/services/xml.h"

namespace wz::game {

bool StringTable::load(std::string_view xml_text, std::string_view column, std::string_view source_name) {
    pugi::xml_document doc;
    std::string error;
    if (!parse_xml(doc, xml_text, source_name, &error)) {
        Log::error("string table: " + error + "; no level texts this run");
        return false;
    }
    return load(doc, column, source_name);
}

bool StringTable::load(const pugi::xml_document& doc, std::string_view column, std::string_view source_name) {
    pugi::xpath_node root = doc.select_node("Strings");
    if (!root) {
        Log::error("string table: " + std::string(source_name) + " has no Strings element; no level texts this run");
        return false;
    }
    dict_.clear();
    reported_missing_.clear();
    loaded_ = true;
    source_ = std::string(source_name);
    // A language whose column the table lacks altogether leaves every level's texts empty, as
    // a missing entry does (no text falls back to English); one line says which file and
    // column, rather than one per text.
    const std::string read_column(column);
    bool column_seen = false, any_entry = false;
    for (pugi::xml_node node : root.node().children()) {
        if (node.type() != pugi::node_element) continue;
        any_entry = true;
        column_seen = column_seen || node.attribute(read_column.c_str());
    }
    if (any_entry && !column_seen)
        Log::error("string table: " + source_ + " has no \"" + read_column +
                   "\" column; its texts are empty");
    for (pugi::xml_node node : root.node().children()) {
        if (node.type() != pugi::node_element) {
            if (node.type() == pugi::node_comment) continue;  // comments are not entries
            Log::error("string table: " + std::string(source_name) + ": a non-element child stops the reading after " +
                       std::to_string(dict_.size()) + " texts");
            return false;
        }
        auto id = parse_int(node.attribute("id").value());
        if (!id) {
            Log::error("string table: " + std::string(source_name) + ": entry with id \"" +
                       node.attribute("id").value() + "\" is not a number; reading stops after " +
                       std::to_string(dict_.size()) + " texts");
            return false;
        }
        dict_.emplace(*id, node.attribute(read_column.c_str()).value());  // first one wins
    }
    return true;
}

const std::string& StringTable::text(int id) const {
    static const std::string kEmpty;
    auto it = dict_.find(id);
    if (it != dict_.end()) return it->second;
    if (!reported_missing_.insert(id).second) return kEmpty;
    Log::warning("string table: " + (source_.empty() ? std::string("no table loaded") : source_) +
                 " has no text with id " + std::to_string(id));
    return kEmpty;
}

}  // namespace wz::game
