// pugixml's parsing (see pugixml.hpp) by the browser's DOMParser, on the page's main thread
// where DOMParser lives; the JavaScript side hands back the tree as JSON.
#include "pugixml.hpp"

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

extern "C" {
// Parses `size` bytes of UTF-8 XML; returns malloc'd JSON: {"tree": [...]} or {"error": text,
// "line": n, "column": n}.
char* wz_js_parse_xml(const char* text, int size);
}

namespace pugi {
namespace {

// Recurses once per level of nesting, so a node is complete with its whole subtree before its
// parent takes it. at() and get() throw a json exception on a short array or a wrong type; nothing
// is caught here, and load_buffer turns the throw into a failed result.
std::unique_ptr<xml_node_data> build(const nlohmann::json& j) {
    // [type, name, value, [[attribute, value], ...], [children...]]
    auto node = std::make_unique<xml_node_data>();
    node->type = xml_node_type(j.at(0).get<int>());
    node->name = j.at(1).get<std::string>();
    node->value = j.at(2).get<std::string>();
    for (const auto& a : j.at(3)) node->attributes.emplace_back(a.at(0).get<std::string>(), a.at(1).get<std::string>());
    for (const auto& c : j.at(4)) node->children.push_back(build(c));
    return node;
}

ptrdiff_t offset_of(const char* text, size_t size, int line, int column) {
    size_t at = 0;
    for (int l = 1; l < line && at < size; ++at)
        if (text[at] == '\n') ++l;
    return ptrdiff_t(std::min(size, at + size_t(std::max(column - 1, 0))));
}

}  // namespace

// d_ is a raw pointer into the tree root_ owns, so both must change together. The old tree goes
// here, and handles to its nodes must not be used afterwards.
void xml_document::reset() {
    root_ = std::make_unique<xml_node_data>();
    root_->type = node_document;
    d_ = root_.get();
}

xml_parse_result xml_document::load_buffer(const void* contents, size_t size, unsigned int,
                                           xml_encoding) {
    // Done before parsing, so the early error returns leave an empty document and not the previous
    // tree.
    reset();
    xml_parse_result result;
    const char* text = static_cast<const char*>(contents);
    char* answer = wz_js_parse_xml(text, int(size));
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which the
    // check below catches.
    nlohmann::json j = nlohmann::json::parse(answer ? answer : "", nullptr, false);
    // The parsed value holds its own copies, so the buffer can go before the first return; free
    // accepts null.
    std::free(answer);
    if (j.is_discarded() || !j.is_object()) {
        result.status = status_io_error;
        result.message = "the browser's XML parser gave no answer";
        return result;
    }
    if (j.contains("error")) {
        result.status = status_bad_syntax;
        result.message = j.value("error", std::string("malformed XML"));
        // A missing line or column counts as 1, which together give offset 0.
        result.offset = offset_of(text, size, j.value("line", 1), j.value("column", 1));
        return result;
    }
    try {
        for (const auto& c : j.at("tree")) root_->children.push_back(build(c));
    } catch (const nlohmann::json::exception&) {
        // The throw may come after some children were added, so the half-built tree is dropped.
        reset();
        result.status = status_io_error;
        result.message = "the browser's XML parser gave a tree this reader does not know";
    }
    return result;
}

xml_parse_result xml_document::load_string(const char* contents, unsigned int options) {
    return load_buffer(contents, std::strlen(contents), options, encoding_utf8);
}

// Follows plain child names separated by slashes: "/a/b" loses its first slash, then child "a" is
// looked up and child "b" inside it. A step that finds nothing ends the walk, and the result wraps
// that empty node.
xpath_node xml_document::select_node(const char* path) const {
    xml_node at = *this;
    std::string p = path;
    if (!p.empty() && p[0] == '/') p.erase(0, 1);
    for (size_t from = 0; at && from <= p.size();) {
        size_t slash = p.find('/', from);
        at = at.child(p.substr(from, slash == std::string::npos ? std::string::npos : slash - from).c_str());
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return xpath_node(at);
}

}  // namespace pugi
