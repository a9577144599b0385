// Layout loading in two passes: make every node and component, then set fields and bindings once
// the whole tree exists, so that references may point forward. This file is the public face;
// layout_read.cpp reads, layout_build.cpp and layout_resolve.cpp are the two passes.
#include "platform/layout/layout_loader.h"

#include "platform/layout/layout_build.h"

namespace wz {

std::string LayoutIssue::to_string() const {
    // An empty node means the issue concerns the file as a whole, such as a parse failure.
    return node.empty() ? file + ": " + message : file + ": " + node + ": " + message;
}

std::string LayoutResult::error_text() const {
    std::string out;
    for (const auto& e : errors) out += e.to_string() + "\n";
    return out;
}

namespace {

using namespace layout_internal;

// Only for a parent outside any scene, which the public API cannot make; the staging tree's
// size matters to nothing the loader does, but it should be a plausible screen.
constexpr Vec2 kFallbackScreen{750, 1334};

Vec2 screen_of(const GameObject* parent) {
    return parent && parent->scene() ? parent->scene()->screen_size() : kFallbackScreen;
}

}  // namespace

LayoutResult LayoutLoader::load_file(const std::string& path, GameObject* parent) const {
    Build build(sprite_exists_, screen_of(parent), faults_);
    std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        LayoutIssue issue = unreadable_layout(path);
        build.error_at(issue.file, issue.node, issue.message);
        return build.report(nullptr);
    }
    return build.run(*text, path, parent);
}

LayoutResult LayoutLoader::load_text(std::string_view text, std::string_view source_name,
                                     GameObject* parent) const {
    Build build(sprite_exists_, screen_of(parent), faults_);
    return build.run(text, std::string(source_name), parent);
}

LayoutResult LayoutLoader::load_parsed(const LayoutDocument& document, std::string_view source_name,
                                       GameObject* parent, const ParsedIncludes* includes) const {
    Build build(sprite_exists_, screen_of(parent), faults_, includes);
    return build.run_parsed(document, std::string(source_name), parent);
}

LayoutResult LayoutLoader::load_parsed(const ParsedLayout& parsed, GameObject* parent) const {
    if (!parsed.ok()) {
        Build build(sprite_exists_, screen_of(parent), faults_);
        for (const LayoutIssue& e : parsed.errors) build.error_at(e.file, e.node, e.message);
        if (parsed.errors.empty()) build.error_at(parsed.file, "", "no layout document");
        return build.report(nullptr);
    }
    return load_parsed(*parsed.document, parsed.file, parent, &parsed.includes);
}

}  // namespace wz
