// The scene loader's two halves: the worker that reads and parses, and the main-thread poll
// that takes the parsed content over, builds it and reports.
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/services/xml.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Reading stops short of this; the rest stands for building on the main thread, so a held
// load shows the same 0.9 that game code written for other engines waits for.
constexpr float kReadShare = 0.9f;
// What a file costs beyond its bytes (opening it, the parser's set-up), so that a scene of many
// tiny files still moves the bar file by file.
constexpr uintmax_t kFileOverheadBytes = 4096;
constexpr const char* kSceneFolder = "scenes/";
constexpr const char* kLayoutExtension = ".json";

std::optional<std::string> read_bytes(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

LayoutIssue unreadable_file(const std::string& path) {
    std::error_code ec;
    return {path, "", fs::exists(path, ec) ? "cannot read the file" : "no such file"};
}

}  // namespace

// One load, shared by the game's handles, the loader and the worker. The request and the
// worker's output are the only parts both threads see: the request is fixed before the worker
// gets the load, and the output is written by the worker alone and read by the main thread
// only after `read_done` says the worker has left it.
struct SceneLoadState {
    enum class Kind { MainLayout, TemplateLayout, Text, WarmFile };

    struct ParsedTemplate {
        std::string path;
        bool optional = false;
        ParsedLayout parsed;
    };
    struct TextResource {
        std::string path;
        std::string text;
        // Null when it did not parse; shared, so a reader may keep it after the load is gone.
        std::shared_ptr<pugi::xml_document> document;
    };
    struct WarmBytes {
        std::string path;
        std::string bytes;
    };

    SceneLoadRequest request;
    std::stop_source stop;

    // ---- Written by the worker -----------------------------------------------------------
    std::atomic<float> read_fraction{0};
    std::atomic<bool> read_done{false};
    // Signalled once read_done is set, for a thread blocked in wait_until_read.
    std::mutex read_mutex;
    std::condition_variable read_cv;
    bool has_main = false;
    ParsedLayout main;
    std::vector<ParsedTemplate> templates;
    std::vector<TextResource> texts;
    std::vector<WarmBytes> warm;
    struct ReadError {
        LayoutIssue issue;
        bool optional;
    };
    std::vector<ReadError> read_errors;
    bool required_file_failed = false;

    // ---- Main thread only ----------------------------------------------------------------
    SceneLoadStatus status = SceneLoadStatus::Reading;
    bool allow_activation = true;
    bool has_parent = false;
    Ref<GameObject> parent;
    float final_progress = 0;
    std::vector<LayoutIssue> errors;
    Ref<GameObject> root;
    std::vector<LoadedLayout> built_templates;
    SceneLoadOperation::Callback on_content_ready;
    SceneLoadOperation::Callback on_completed;
    bool end_reported = false;  // by the loader; a completion callback given later runs at once
    bool engine_gone = false;   // ended by the loader's teardown: callbacks are never run

    bool ended() const {
        return status == SceneLoadStatus::Done || status == SceneLoadStatus::Failed ||
               status == SceneLoadStatus::Cancelled;
    }
    bool content_read() const { return read_done.load(std::memory_order_acquire); }

    float progress() const {
        switch (status) {
            case SceneLoadStatus::Reading:
                return kReadShare * read_fraction.load(std::memory_order_acquire);
            case SceneLoadStatus::Ready:
                return kReadShare;
            case SceneLoadStatus::Done:
                return 1;
            case SceneLoadStatus::Failed:
            case SceneLoadStatus::Cancelled:
                break;
        }
        return final_progress;
    }

    void add_read_error(LayoutIssue issue, bool optional) {
        read_errors.push_back({std::move(issue), optional});
        if (!optional) required_file_failed = true;
    }
};

namespace {

using Kind = SceneLoadState::Kind;

struct ReadItem {
    Kind kind;
    std::string path;       // as the request gave it
    std::string full_path;  // empty when refused
    bool optional;
    uintmax_t weight = 0;
};

// Content paths must stay in the content folder; only warm files may point elsewhere.
std::string full_path_of(const Resources& content, const SceneFile& file, Kind kind) {
    if (kind == Kind::WarmFile && fs::path(file.path).is_absolute()) return file.path;
    return content.path(file.path);
}

// The worker's list of what to read, folders expanded; problems with folders are recorded.
std::vector<ReadItem> list_items(SceneLoadState& s, const Resources& content) {
    const SceneLoadRequest& r = s.request;
    std::vector<ReadItem> items;
    auto add = [&](Kind kind, const SceneFile& file) {
        items.push_back({kind, file.path, full_path_of(content, file, kind), file.optional});
    };
    if (!r.main_layout.path.empty()) add(Kind::MainLayout, r.main_layout);
    for (const SceneFile& f : r.template_layouts) add(Kind::TemplateLayout, f);
    for (const SceneFile& folder : r.template_folders) {
        const std::string dir = content.path(folder.path);
        std::error_code ec;
        if (dir.empty() || !fs::is_directory(dir, ec)) {
            s.add_read_error({dir.empty() ? folder.path : dir, "", "no such folder"},
                             folder.optional);
            continue;
        }
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == kLayoutExtension && !entry.is_directory(ec))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string prefix = folder.path;
        if (!prefix.empty() && prefix.back() != '/') prefix += '/';
        for (const std::string& name : names)
            add(Kind::TemplateLayout, {prefix + name, folder.optional});
    }
    for (const SceneFile& f : r.texts) add(Kind::Text, f);
    for (const SceneFile& f : r.warm_files) add(Kind::WarmFile, f);
    for (ReadItem& item : items) {
        std::error_code ec;
        uintmax_t size = item.full_path.empty() ? 0 : fs::file_size(item.full_path, ec);
        item.weight = (ec ? 0 : size) + kFileOverheadBytes;
    }
    return items;
}

void read_item(SceneLoadState& s, const ReadItem& item) {
    if (item.full_path.empty()) {
        s.add_read_error({item.path, "", "refused: the path must stay inside the content folder"},
                         item.optional);
        return;
    }
    switch (item.kind) {
        case Kind::MainLayout:
        case Kind::TemplateLayout: {
            ParsedLayout parsed = parse_layout_file(item.full_path);
            for (const LayoutIssue& e : parsed.errors) s.add_read_error(e, item.optional);
            if (item.kind == Kind::MainLayout) {
                s.has_main = true;
                s.main = std::move(parsed);
            } else {
                s.templates.push_back({item.path, item.optional, std::move(parsed)});
            }
            return;
        }
        case Kind::Text: {
            std::optional<std::string> text = read_bytes(item.full_path);
            if (!text) {
                s.add_read_error(unreadable_file(item.full_path), item.optional);
                return;
            }
            auto doc = std::make_shared<pugi::xml_document>();
            std::string error;
            if (!parse_xml(*doc, *text, item.full_path, &error)) {
                // The parser's message starts with the file name, which the issue carries.
                const std::string prefix = item.full_path + ":";
                if (error.rfind(prefix, 0) == 0) error = error.substr(prefix.size());
                s.add_read_error({item.full_path, "", "malformed XML at " + error}, item.optional);
                doc.reset();
            }
            s.texts.push_back({item.path, std::move(*text), std::move(doc)});
            return;
        }
        case Kind::WarmFile: {
            std::optional<std::string> bytes = read_bytes(item.full_path);
            if (!bytes) {
                s.add_read_error(unreadable_file(item.full_path), item.optional);
                return;
            }
            s.warm.push_back({item.path, std::move(*bytes)});
            return;
        }
    }
}

// Everything the worker does for one load; it stops between files once a stop is requested.
void read_scene(SceneLoadState& s) {
    std::stop_token stop = s.stop.get_token();
    if (stop.stop_requested()) return;
    const Resources content(s.request.content_root);
    std::vector<ReadItem> items = list_items(s, content);
    uintmax_t total = 0;
    for (const ReadItem& item : items) total += item.weight;
    uintmax_t done = 0;
    for (const ReadItem& item : items) {
        if (stop.stop_requested()) return;
        read_item(s, item);
        done += item.weight;
        // Done only grows, so the published fraction never decreases.
        s.read_fraction.store(std::min(1.f, float(double(done) / double(total))),
                              std::memory_order_release);
        if (s.request.after_each_file) s.request.after_each_file(stop);
    }
    s.read_fraction.store(1, std::memory_order_release);
}

// Runs a callback once; moving it out first breaks the cycle of a callback holding its own
// handle, and lets it set a new callback without losing it.
void run_once(SceneLoadOperation::Callback& slot, SceneLoadOperation& op) {
    if (!slot) return;
    SceneLoadOperation::Callback callback = std::move(slot);
    slot = nullptr;
    callback(op);
}

const std::vector<LayoutIssue> kNoIssues;
const std::vector<LoadedLayout> kNoLayouts;

}  // namespace

// ---- SceneLoadRequest -------------------------------------------------------------------------

SceneLoadRequest SceneLoadRequest::for_scene(std::string name) {
    SceneLoadRequest request;
    request.main_layout.path = kSceneFolder + name + kLayoutExtension;
    request.name = std::move(name);
    return request;
}

// ---- SceneLoadOperation -----------------------------------------------------------------------

float SceneLoadOperation::progress() const {
    return state_ ? state_->progress() : 0.f;
}

bool SceneLoadOperation::is_done() const {
    return !state_ || state_->ended();
}

SceneLoadStatus SceneLoadOperation::status() const {
    return state_ ? state_->status : SceneLoadStatus::Cancelled;
}

void SceneLoadOperation::set_allow_scene_activation(bool allow) {
    if (state_) state_->allow_activation = allow;
}

bool SceneLoadOperation::allow_scene_activation() const {
    return state_ && state_->allow_activation;
}

void SceneLoadOperation::activate_into(GameObject* parent) {
    if (!state_) return;
    state_->has_parent = parent != nullptr;
    state_->parent = parent;
    state_->allow_activation = true;
}

void SceneLoadOperation::cancel() {
    if (!state_ || state_->ended()) return;
    state_->final_progress = state_->progress();
    state_->status = SceneLoadStatus::Cancelled;
    state_->stop.request_stop();
    // The loader's next poll runs the completion callback and lets the load go.
}

bool SceneLoadOperation::wait_until_read(std::chrono::milliseconds limit) const {
    if (!state_ || state_->ended()) return true;
    std::unique_lock lock(state_->read_mutex);
    return state_->read_cv.wait_for(lock, limit, [this] { return state_->content_read(); });
}

void SceneLoadOperation::on_content_ready(Callback callback) {
    if (state_) state_->on_content_ready = std::move(callback);
}

void SceneLoadOperation::on_completed(Callback callback) {
    if (!state_ || state_->engine_gone) return;
    state_->on_completed = std::move(callback);
    // A load cancelled since the last poll still gets its callback from the next one.
    if (state_->end_reported) run_once(state_->on_completed, *this);
}

const std::vector<LayoutIssue>& SceneLoadOperation::errors() const {
    return state_ ? state_->errors : kNoIssues;
}

std::string SceneLoadOperation::error_text() const {
    std::string out;
    for (const LayoutIssue& e : errors()) out += e.to_string() + "\n";
    return out;
}

GameObject* SceneLoadOperation::root() const {
    return state_ ? state_->root.get() : nullptr;
}

const std::vector<LoadedLayout>& SceneLoadOperation::templates() const {
    return state_ ? state_->built_templates : kNoLayouts;
}

const std::string* SceneLoadOperation::text(std::string_view path) const {
    if (!state_ || !state_->content_read()) return nullptr;
    for (const auto& t : state_->texts)
        if (t.path == path) return &t.text;
    return nullptr;
}

const pugi::xml_document* SceneLoadOperation::xml(std::string_view path) const {
    return shared_xml(path).get();
}

std::shared_ptr<const pugi::xml_document> SceneLoadOperation::shared_xml(std::string_view path) const {
    if (!state_ || !state_->content_read()) return nullptr;
    for (const auto& t : state_->texts)
        if (t.path == path) return t.document;
    return nullptr;
}

const std::string* SceneLoadOperation::file_bytes(std::string_view path) const {
    if (!state_ || !state_->content_read()) return nullptr;
    for (const auto& w : state_->warm)
        if (w.path == path) return &w.bytes;
    return nullptr;
}

// ---- SceneLoader ------------------------------------------------------------------------------

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

SceneLoader::~SceneLoader() {
    shutdown();
}

SceneLoadOperation SceneLoader::load_scene_async(SceneLoadRequest request) {
    auto state = std::make_shared<SceneLoadState>();
    state->allow_activation = request.allow_activation;
    state->has_parent = request.parent != nullptr;
    state->parent = request.parent;
    request.parent = nullptr;  // the main thread keeps it as a Ref; the worker has no use for it
    if (request.content_root.empty()) request.content_root = engine_.services().resources.root();
    if (request.name.empty()) request.name = request.main_layout.path;
    state->request = std::move(request);
    Log::info("scene load '" + state->request.name + "': started");

    SceneLoadOperation op(state);
    active_.push_back(op);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(state));
    }
    if (!worker_.joinable())
        worker_ = std::jthread([this](std::stop_token stop) { worker_loop(std::move(stop)); });
    wake_.notify_one();
    return op;
}

void SceneLoader::worker_loop(std::stop_token stop) {
    for (;;) {
        std::shared_ptr<SceneLoadState> job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            read_scene(*job);
        } catch (const std::exception& e) {
            // A file system that fails under us fails this load, not the game.
            job->add_read_error(
                {job->request.name, "", std::string("reading stopped: ") + e.what()}, false);
        }
        {
            std::lock_guard done(job->read_mutex);
            job->read_done.store(true, std::memory_order_release);
        }
        job->read_cv.notify_all();
    }
}

void SceneLoader::poll() {
    if (active_.empty()) return;
    // Callbacks may start, cancel or wait on loads, so walk a copy of the list.
    std::vector<SceneLoadOperation> ops = active_;
    for (SceneLoadOperation& op : ops) {
        if (!advance(op)) continue;
        std::erase_if(active_, [&](const SceneLoadOperation& o) { return o.state_ == op.state_; });
    }
}

bool SceneLoader::advance(SceneLoadOperation& op) {
    SceneLoadState& s = *op.state_;
    if (s.status == SceneLoadStatus::Cancelled) {
        report_cancelled(op);
        return true;
    }
    if (!s.content_read()) return false;
    if (s.status == SceneLoadStatus::Reading) {
        for (const auto& e : s.read_errors) {
            const std::string line = "scene load '" + s.request.name + "': " + e.issue.to_string();
            if (e.optional)
                Log::warning(line);
            else
                Log::error(line);
            s.errors.push_back(e.issue);
        }
        if (s.required_file_failed) {
            finish(op, SceneLoadStatus::Failed);
            return true;
        }
        s.status = SceneLoadStatus::Ready;
    }
    if (!s.allow_activation) return false;
    activate(op);
    return true;
}

void SceneLoader::activate(SceneLoadOperation& op) {
    SceneLoadState& s = *op.state_;
    Scene& scene = engine_.scene();
    LayoutLoader loader(s.request.sprite_exists, s.request.faults);
    bool failed = false;

    std::vector<GameObject*> built;
    for (SceneLoadState::ParsedTemplate& t : s.templates) {
        LayoutResult result;
        if (t.parsed.ok()) {
            result = loader.load_parsed(t.parsed, scene.templates());
            for (const LayoutIssue& e : result.errors) s.errors.push_back(e);
            for (const LayoutIssue& e : result.skipped) s.errors.push_back(e);
            if (result.ok())
                built.push_back(result.root);
            else if (!t.optional)
                failed = true;
        } else {
            // Its parse errors were reported as the content was taken over.
            result.errors = t.parsed.errors;
        }
        s.built_templates.push_back({t.path, std::move(result)});
    }
    s.templates.clear();  // the parsed documents are no longer needed

    if (!failed) {
        run_once(s.on_content_ready, op);
        // The callback may have cancelled the load.
        if (s.status == SceneLoadStatus::Cancelled) failed = true;
    }
    if (!failed && s.has_main) {
        GameObject* parent = s.has_parent ? s.parent.get() : scene.root();
        if (!parent) {
            s.errors.push_back({s.main.file, "", "the object the scene was to go under is gone"});
            failed = true;
        } else {
            LayoutResult result = loader.load_parsed(s.main, parent);
            for (const LayoutIssue& e : result.errors) s.errors.push_back(e);
            for (const LayoutIssue& e : result.skipped) s.errors.push_back(e);
            if (result.ok())
                s.root = result.root;
            else
                failed = true;
        }
    }
    s.main = {};

    if (!failed) {
        finish(op, SceneLoadStatus::Done);
        return;
    }
    // All or nothing: templates of a load that failed are not left behind half a scene.
    for (GameObject* go : built) scene.destroy(go);
    for (LoadedLayout& t : s.built_templates) t.result.root = nullptr;
    if (s.status == SceneLoadStatus::Cancelled) {
        report_cancelled(op);
        return;
    }
    finish(op, SceneLoadStatus::Failed);
}

void SceneLoader::finish(SceneLoadOperation& op, SceneLoadStatus status) {
    SceneLoadState& s = *op.state_;
    s.final_progress = s.progress();
    s.status = status;
    s.on_content_ready = nullptr;
    if (status == SceneLoadStatus::Done)
        Log::info("scene load '" + s.request.name + "': done");
    else
        Log::error("scene load '" + s.request.name + "': failed");
    s.end_reported = true;
    run_once(s.on_completed, op);
}

void SceneLoader::report_cancelled(SceneLoadOperation& op) {
    SceneLoadState& s = *op.state_;
    Log::info("scene load '" + s.request.name + "': cancelled");
    s.on_content_ready = nullptr;
    s.end_reported = true;
    run_once(s.on_completed, op);
}

void SceneLoader::shutdown() {
    for (SceneLoadOperation& op : active_) {
        SceneLoadState& s = *op.state_;
        s.stop.request_stop();
        if (!s.ended()) {
            s.final_progress = s.progress();
            s.status = SceneLoadStatus::Cancelled;
        }
        s.on_content_ready = nullptr;
        s.on_completed = nullptr;
        s.engine_gone = true;
    }
    active_.clear();
    if (worker_.joinable()) {
        worker_.request_stop();
        wake_.notify_all();
        worker_.join();
    }
    std::lock_guard lock(mutex_);
    queue_.clear();
}

}  // namespace wz
