// Reading layout files: the text, its JSON, and ahead of the build every layout it includes.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/layout/layout_build.h"

namespace wz {
namespace layout_internal {

std::optional<std::string> read_whole_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Parses one layout's text; on failure adds an issue placing the fault by line and column.
std::unique_ptr<Json> parse_json(std::string_view text, const std::string& file,
                                 std::vector<LayoutIssue>& errors) {
    try {
        return std::make_unique<Json>(
            Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::parse_error& e) {
        // Count lines ourselves: the byte offset is what the parser reliably gives.
        size_t offset = e.byte == 0 ? 0 : std::min(size_t(e.byte - 1), text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        size_t detail = what.find(": ");
        if (detail != std::string::npos && what.find("parse error") < detail)
            what = what.substr(detail + 2);
        errors.push_back({file, "",
                          "malformed JSON at line " + std::to_string(line) + ", column " +
                              std::to_string(column) + ": " + what});
        return nullptr;
    }
}

// Where an include names a file: relative names are beside the including file.
fs::path include_path(const fs::path& including_dir, const std::string& name) {
    fs::path path(name);
    if (path.is_relative()) path = including_dir / path;
    return path.lexically_normal();
}

// The same file reached by two spellings of its path is still the same file.
std::string canonical_key(const fs::path& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal().string() : p.string();
}

LayoutIssue unreadable_layout(const std::string& path) {
    std::error_code ec;
    bool exists = fs::exists(path, ec);
    return {path, "", exists ? "cannot read layout file" : "no such layout file"};
}

}  // namespace layout_internal

namespace {

using namespace layout_internal;

// Reads ahead what a node's subtree includes, walking nodes the way the build does and finding
// files the way build_include will. A file that does not read or parse is left out: the build
// then tries it itself and reports it in its usual words.
void read_includes(const Json& node, const fs::path& dir, ParsedIncludes& out,
                   std::vector<std::string>& stack) {
    if (!node.is_object()) return;
    if (auto inc = node.find("include"); inc != node.end()) {
        if (!inc->is_string()) return;
        fs::path path = include_path(dir, inc->get<std::string>());
        std::string file = path.string();
        if (out.count(file)) return;
        // A cycle is the build's to report; reading ahead only must not follow it for ever.
        std::string key = canonical_key(path);
        if (std::find(stack.begin(), stack.end(), key) != stack.end()) return;
        std::optional<std::string> text = read_whole_file(path);
        if (!text) return;
        std::vector<LayoutIssue> reported_by_the_build;
        std::shared_ptr<const Json> doc = parse_json(*text, file, reported_by_the_build);
        if (!doc) return;
        out.emplace(file, doc);
        stack.push_back(std::move(key));
        read_includes(*doc, path.parent_path(), out, stack);
        stack.pop_back();
        return;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children) read_includes(child, dir, out, stack);
}

}  // namespace

ParsedLayout parse_layout_text(std::string_view text, std::string_view source_name) {
    ParsedLayout parsed;
    parsed.file = std::string(source_name);
    parsed.document = parse_json(text, parsed.file, parsed.errors);
    if (parsed.document) {
        std::vector<std::string> stack{canonical_key(fs::path(parsed.file))};
        read_includes(*parsed.document, fs::path(parsed.file).parent_path(), parsed.includes,
                      stack);
    }
    return parsed;
}

ParsedLayout parse_layout_file(const std::string& path) {
    std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        ParsedLayout parsed;
        parsed.file = path;
        parsed.errors.push_back(unreadable_layout(path));
        return parsed;
    }
    return parse_layout_text(*text, path);
}

}  // namespace wz
