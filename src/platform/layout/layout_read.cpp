// Reading layout files: the text, its JSON, and ahead of the build every layout it includes.
#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/base/worker_pool.h"
#include "platform/layout/layout_build.h"

namespace wz {
namespace layout_internal {

std::optional<std::string> read_whole_file(const fs::path& path) {
    // Only a plain file ends: an include naming a device or a pipe would be read for ever.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

namespace {

// Reading and building walk a layout's tree recursively; far deeper than any real layout, a
// document is refused instead of running the stack out.
constexpr size_t kMaxNesting = 256;

bool nests_too_deep(const Json& root) {
    std::vector<std::pair<const Json*, size_t>> todo{{&root, 1}};
    while (!todo.empty()) {
        auto [node, depth] = todo.back();
        todo.pop_back();
        if (depth > kMaxNesting) return true;
        if (node->is_structured())
            for (const Json& child : *node) todo.push_back({&child, depth + 1});
    }
    return false;
}

}  // namespace

// Parses one layout's text; on failure adds an issue placing the fault by line and column.
std::unique_ptr<Json> parse_json(std::string_view text, const std::string& file,
                                 std::vector<LayoutIssue>& errors) {
    try {
        auto doc = std::make_unique<Json>(
            Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true));
        if (nests_too_deep(*doc)) {
            errors.push_back({file, "", "nested more than " + std::to_string(kMaxNesting) +
                                            " levels deep"});
            return nullptr;
        }
        return doc;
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
    } catch (const Json::exception& e) {
        // Well-formed but unrepresentable, such as a number past a double's range; the parser
        // gives no place for these.
        errors.push_back({file, "", std::string("malformed JSON: ") + e.what()});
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

// An include found while reading ahead, with the chain of files that led to it.
struct IncludeRef {
    fs::path path;
    std::vector<std::string> chain;  // canonical keys, outermost first
};

// The includes a node's subtree names, walking nodes the way the build does and finding files
// the way build_include will; what the included files include is the next round's.
void find_includes(const Json& node, const fs::path& dir, const std::vector<std::string>& chain,
                   std::vector<IncludeRef>& out) {
    if (!node.is_object()) return;
    if (auto inc = node.find("include"); inc != node.end()) {
        if (inc->is_string()) out.push_back({include_path(dir, inc->get<std::string>()), chain});
        return;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children) find_includes(child, dir, chain, out);
}

std::shared_ptr<const Json> read_and_parse(const fs::path& path) {
    std::optional<std::string> text = read_whole_file(path);
    if (!text) return nullptr;
    std::vector<LayoutIssue> reported_by_the_build;
    return parse_json(*text, path.string(), reported_by_the_build);
}

// Reads ahead everything a document includes, round by round, the files of a round read and
// parsed side by side: a main scene of many parts spends most of its load in the JSON parser.
// A file that does not read or parse is left out: the build then tries it itself and reports
// it in its usual words.
void read_includes(const Json& root, const fs::path& dir, ParsedIncludes& out,
                   const std::vector<std::string>& chain) {
    std::vector<IncludeRef> round;
    find_includes(root, dir, chain, round);
    while (!round.empty()) {
        std::vector<IncludeRef> reading;
        std::vector<std::future<std::shared_ptr<const Json>>> parsed;
        for (IncludeRef& ref : round) {
            const std::string file = ref.path.string();
            if (out.count(file)) continue;
            // A cycle is the build's to report; reading ahead only must not follow it for ever.
            std::string key = canonical_key(ref.path);
            if (std::find(ref.chain.begin(), ref.chain.end(), key) != ref.chain.end()) continue;
            bool twice = false;
            for (const IncludeRef& r : reading) twice = twice || r.path.string() == file;
            if (twice) continue;
            ref.chain.push_back(std::move(key));
            parsed.push_back(WorkerPool::shared().run([path = ref.path] { return read_and_parse(path); }));
            reading.push_back(std::move(ref));
        }
        std::vector<IncludeRef> next;
        for (size_t i = 0; i < reading.size(); ++i) {
            std::shared_ptr<const Json> doc = parsed[i].get();
            if (!doc) continue;
            out.emplace(reading[i].path.string(), doc);
            find_includes(*doc, reading[i].path.parent_path(), reading[i].chain, next);
        }
        round = std::move(next);
    }
}

}  // namespace

ParsedLayout parse_layout_text(std::string_view text, std::string_view source_name) {
    ParsedLayout parsed;
    parsed.file = std::string(source_name);
    parsed.document = parse_json(text, parsed.file, parsed.errors);
    if (parsed.document) {
        read_includes(*parsed.document, fs::path(parsed.file).parent_path(), parsed.includes,
                      {canonical_key(fs::path(parsed.file))});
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
