// Background scene loading: a scene's files are read and parsed on a worker thread, and its
// objects are built on the main thread once the game allows the scene to activate.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/layout/layout_loader.h"

namespace pugi {
class xml_document;
}

namespace wz {

class Engine;
class GameObject;
class SceneLoadOperation;
struct SceneLoadState;

// One file a scene needs. A required file that does not read or parse fails the whole load; an
// optional one is reported among the errors and the rest of the scene still arrives.
struct SceneFile {
    std::string path;
    bool optional = false;
};

// Everything a scene consists of. Paths are under the content folder; only warm files may also
// be absolute (fonts and sprite pictures live outside it).
struct SceneLoadRequest {
    // Names the load in log lines.
    std::string name;
    // The scene's own layout, built under the activation parent. Empty builds no main tree.
    SceneFile main_layout;
    // Layouts built under the scene's templates, where they wait, asleep, to be cloned.
    std::vector<SceneFile> template_layouts;
    // Folders whose "*.json" files (directly inside, in name order) are template layouts too.
    std::vector<SceneFile> template_folders;
    // XML resources such as the string table: read and parsed, kept as text and document.
    std::vector<SceneFile> texts;
    // Files read only for their bytes (sprite pictures, fonts), so that their first use finds
    // them in memory rather than on disk.
    std::vector<SceneFile> warm_files;

    // Where the main layout goes on activation; null means the scene's root.
    GameObject* parent = nullptr;
    // With false the load holds at 0.9 once everything is read, until the game allows it.
    bool allow_activation = true;
    // Checks sprite names in the layouts while they are built; without one any name passes.
    SpriteChecker sprite_exists;
    // With SkipAndLog a layout's faults are logged and left out instead of failing the load.
    LayoutFaults faults = LayoutFaults::FailLoad;
    // Empty: the engine's content folder.
    std::string content_root;

    // Called on the worker thread after each file is read and its progress published, with the
    // load's stop token; tests pace or watch the load with it. It must not touch the scene and
    // must return soon after a stop is requested, or cancelling waits for it.
    std::function<void(std::stop_token)> after_each_file;

    // A scene named `name`: its layout is scenes/<name>.json.
    static SceneLoadRequest for_scene(std::string name);
};

enum class SceneLoadStatus {
    Reading,    // the worker is reading and parsing; progress below 0.9
    Ready,      // everything is read; holds at 0.9 until activation is allowed
    Done,       // built on the main thread; progress 1
    Failed,     // a required file did not read, parse or build; errors() says which
    Cancelled,  // cancelled by the game, or the engine went away first
};

// A template layout after activation: the file as the request named it and how it built.
struct LoadedLayout {
    std::string path;
    LayoutResult result;
};

// The game's handle on one load. Cheap to copy: copies share the load. A main-thread object;
// it stays safe to ask after the engine is gone (the load then reads as cancelled).
class SceneLoadOperation {
public:
    using Callback = std::function<void(SceneLoadOperation&)>;

    // No load at all: reads as cancelled.
    SceneLoadOperation() = default;

    bool valid() const { return state_ != nullptr; }
    // 0 … 0.9 while reading, 0.9 while held, 1 when done; never decreases. A load that failed
    // or was cancelled keeps the value it had.
    float progress() const;
    // Whether the load has ended: done, failed or cancelled.
    bool is_done() const;
    bool succeeded() const { return status() == SceneLoadStatus::Done; }
    SceneLoadStatus status() const;

    // Holding activation lets the game keep its loading screen up after the files are read.
    void set_allow_scene_activation(bool allow);
    bool allow_scene_activation() const;
    // Sets where the main layout goes (null: the scene's root) and allows activation. If that
    // parent is destroyed before activation, the load fails rather than build somewhere else.
    void activate_into(GameObject* parent);
    // Stops the load: the worker leaves it between files, and nothing is built. Does nothing
    // once the load has ended.
    void cancel();
    // Blocks the calling thread until the worker has read everything (or left the load), at
    // most `limit`; true when it has. A scripted run waits here so that it sees the same bar
    // every time whatever the disk's speed; nothing is built until the next frame's poll.
    bool wait_until_read(std::chrono::milliseconds limit) const;

    // Runs once on the main thread, inside the frame step, when everything is read and the
    // template layouts are built, just before the main layout is built and wakes: the place to
    // register templates and texts that the scene's components look for as they wake.
    void on_content_ready(Callback callback);
    // Runs once on the main thread, inside the frame step, when the load ends, whichever way
    // (also when cancelled by the game; never when the engine is destroyed). Given after the
    // end, it runs at once.
    void on_completed(Callback callback);

    // Every problem met, naming the file: parse errors, build errors, missing files. An optional
    // file's problems are here too, though they do not fail the load, and so are the faults a
    // SkipAndLog load left out. Each was logged as it was met.
    const std::vector<LayoutIssue>& errors() const;
    // Each error on its own line.
    std::string error_text() const;

    // The main layout's root once done (null before, or when the load built no main tree).
    GameObject* root() const;
    // The template layouts in request order (folders expanded in place), once content is ready.
    const std::vector<LoadedLayout>& templates() const;
    // A text resource and its parsed XML, by the path the request gave; null when it was not
    // requested, did not read or parse, or the content is not read yet.
    const std::string* text(std::string_view path) const;
    const pugi::xml_document* xml(std::string_view path) const;
    // The same document, for a reader that keeps it after the load is gone.
    std::shared_ptr<const pugi::xml_document> shared_xml(std::string_view path) const;
    // A warm file's bytes, by the path the request gave.
    const std::string* file_bytes(std::string_view path) const;

private:
    friend class SceneLoader;
    explicit SceneLoadOperation(std::shared_ptr<SceneLoadState> state) : state_(std::move(state)) {}

    std::shared_ptr<SceneLoadState> state_;
};

// The engine's loading service. One worker thread, started with the first load, reads the loads
// one after another in the order they were asked for; it never touches the scene. The engine
// polls after the timer phase of each frame, which is where loads activate and callbacks run.
class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    // Cancels every load and joins the worker.
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    SceneLoadOperation load_scene_async(SceneLoadRequest request);
    // Loads that have not ended.
    size_t pending() const { return active_.size(); }

    // Frame phase: takes over what the worker has read, activates what may activate, ends
    // cancelled loads and runs their callbacks.
    void poll();
    // Cancels every load without callbacks and joins the worker; loads asked for later start a
    // new one. The engine's teardown calls it.
    void shutdown();

private:
    void worker_loop(std::stop_token stop);
    // Whether the load was left for good (its end reached).
    bool advance(SceneLoadOperation& op);
    void activate(SceneLoadOperation& op);
    void finish(SceneLoadOperation& op, SceneLoadStatus status);
    void report_cancelled(SceneLoadOperation& op);

    Engine& engine_;
    std::vector<SceneLoadOperation> active_;  // main thread only

    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::shared_ptr<SceneLoadState>> queue_;
    std::jthread worker_;  // last: joined before the queue it reads goes away
};

}  // namespace wz
