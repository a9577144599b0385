// Background scene loading: progress, held activation, building on the main thread, errors
// naming their file, cancelling and tearing the engine down mid-load.
#include "platform/scene/scene_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <thread>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Each test writes a small content folder, starts a load on a real engine and steps frames while a
// worker thread reads the files. The main thread then builds the templates and the scene, and the
// tests watch status, progress, callbacks and the scene tree. Probe components note when and on
// which thread they wake, which shows whether and where a scene was built. Where timing matters, a
// gate stops the worker after each file so that the main thread decides when it goes on. Otherwise
// frames are polled up to a bound.
constexpr float kFrame = 1.f / 60;
// A bound that only stops a broken loader from hanging the test run; loads end long before.
constexpr int kMaxFrames = 5000;
// Slept after each polled frame, so the 5000 frames above give the worker at least five seconds.
constexpr auto kWorkerBreather = std::chrono::milliseconds(1);
// Progress once the files are read and activation has not happened yet. The step to 1 belongs to
// the build.
constexpr float kHeld = 0.9f;
constexpr int kManyLayouts = 200;
// Frames that pass to show that nothing more happens without the game's say.
constexpr int kIdleFrames = 10;

// The thread id is the evidence that objects are built on the main thread and not on the worker.
struct Wake {
    std::string label;
    std::thread::id thread;
};

// The list has no lock and relies on probes waking on the main thread, which the first test
// checks. It outlives each test and so has to be cleared between them.
std::vector<Wake>& wakes() {
    static std::vector<Wake> w;
    return w;
}

class SceneLoadProbe : public ComponentOf<SceneLoadProbe> {
public:
    std::string label;

protected:
    void awake() override { wakes().push_back({label, std::this_thread::get_id()}); }
};

// Two probes, one on the root and one on its child, so a full build adds exactly two wakes.
constexpr const char* kMainLayout = R"({
  "name": "Main",
  "components": [{"type": "SceneLoadProbe", "label": "main"}],
  "children": [{"name": "Panel", "components": [{"type": "SceneLoadProbe", "label": "panel"}]}]
})";

// A template carries a probe as well. Templates are built but do not wake, so a "level" entry in
// the wakes would be an error.
std::string level_layout(int n) {
    return R"({"name": "Level-)" + std::to_string(n) +
           R"(", "components": [{"type": "SceneLoadProbe", "label": "level"}]})";
}

constexpr const char* kStrings = "<strings><s id=\"hello\">Hello</s></strings>";

// Lets the worker through one file at a time, so a test sees every step of the progress.
struct Gate {
    // Guards both counters, which the worker and the main thread share.
    std::mutex mutex;
    // The _any kind is needed because its wait can take a stop token, which a plain condition
    // variable cannot.
    std::condition_variable_any changed;
    int arrived = 0;
    // The highest file number the worker may go past, not a count of releases.
    int released = 0;

    // On the worker, after each file.
    void pass(std::stop_token stop) {
        // Reports the file, then sleeps until it is released. On the third file with released at 2
        // the worker waits, and release(3) lets it go. It also returns when a stop is requested,
        // without which cancelling or destroying the engine would wait for a release that never
        // comes.
        std::unique_lock lock(mutex);
        ++arrived;
        changed.notify_all();
        changed.wait(lock, stop, [&] { return released >= arrived; });
    }
    // On the main thread: waits for the worker to reach file `n` (1-based).
    void await(int n) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return arrived >= n; });
    }
    // Sets the number instead of adding to it, so release(n) frees files 1 to n and the worker
    // stops again after the next one.
    void release(int n) {
        std::lock_guard lock(mutex);
        released = n;
        changed.notify_all();
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        static bool registered = false;
        // The registry is shared by the tests of one process, so the probe is added just once.
        if (!registered) {
            registered = true;
            TypeRegistry::instance()
                .add<SceneLoadProbe>("SceneLoadProbe")
                .field("label", &SceneLoadProbe::label);
        }
        wakes().clear();
        // The process id keeps test processes that run side by side out of each other's folders.
        content_ = fs::temp_directory_path() /
                   ("wizzle-sceneload-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fresh();
    }
    void TearDown() override {
        engine_.reset();  // joins the worker before its files go
        // With an error code, a failed removal is ignored and does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(content_, ec);
    }

    // A new engine and a good content folder: a scene layout, a level, a text and a sprite.
    void fresh() {
        // Replacing the engine comes first: it destroys the old one and ends its worker, so
        // nothing is reading when the folder is removed, and no old probe can wake after the list
        // is cleared.
        engine_ = std::make_unique<Engine>();
        wakes().clear();
        std::error_code ec;
        fs::remove_all(content_, ec);
        fs::create_directories(content_);
        write("scenes/Main.json", kMainLayout);
        write("levels/Level-1.json", level_layout(1));
        write("Xml/Strings.xml", kStrings);
        write("sprites/dot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    }

    void write(const std::string& relative, const std::string& text) {
        fs::path path = content_ / relative;
        fs::create_directories(path.parent_path());
        // Binary mode keeps the bytes as given, since a test compares the text read back with the
        // original.
        std::ofstream(path, std::ios::binary) << text;
    }

    // These files are all required, as the second value of an entry, which marks it optional, is
    // not given. Tests change the returned request before they start it.
    SceneLoadRequest request() {
        SceneLoadRequest r = SceneLoadRequest::for_scene("Main");
        r.template_layouts = {{"levels/Level-1.json"}};
        r.texts = {{"Xml/Strings.xml"}};
        r.warm_files = {{"sprites/dot.svg"}};
        r.content_root = content_.string();
        return r;
    }

    // Steps frames until `done`, giving the worker a moment each frame; `seen` collects the
    // progress after each frame.
    bool step_until(SceneLoadOperation& op, const std::function<bool()>& done,
                    std::vector<float>* seen = nullptr) {
        // The condition is checked before each step, so if it already holds no frame runs and
        // `seen` gets no entry.
        for (int i = 0; i < kMaxFrames && !done(); ++i) {
            engine_->step(kFrame);
            if (seen) seen->push_back(op.progress());
            std::this_thread::sleep_for(kWorkerBreather);
        }
        // Asks once more, so that a load finishing in the very last frame still counts.
        return done();
    }

    Engine& engine() { return *engine_; }

    fs::path content_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(SceneLoaderTest, HoldsAtNineTenthsUntilAllowedThenBuildsOnTheMainThreadWithinOneStep) {
    SceneLoadRequest r = request();
    // Keeps the load at Ready for as long as the test likes. With activation allowed from the
    // start, that state could pass unseen.
    r.allow_activation = false;
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));
    int completions = 0;
    op.on_completed([&](SceneLoadOperation& o) {
        ++completions;
        EXPECT_EQ(o.status(), SceneLoadStatus::Done);
    });
    bool templates_seen_before_main_woke = false;
    // This callback must come in the middle of the activating step, when the template exists but
    // the main scene has neither a root nor a wake. The game can then prepare templates before the
    // scene's components run.
    op.on_content_ready([&](SceneLoadOperation& o) {
        templates_seen_before_main_woke = o.templates().size() == 1 &&
                                          o.templates()[0].result.root != nullptr &&
                                          wakes().empty() && o.root() == nullptr;
    });

    // Starts with the progress before any frame, so the list has a last entry even if the load is
    // ready at once.
    std::vector<float> seen{op.progress()};
    ASSERT_TRUE(step_until(
        op, [&] { return op.status() == SceneLoadStatus::Ready; }, &seen));
    // Equal neighbours are fine, since a frame can pass without a new file.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress went backwards";
    EXPECT_FLOAT_EQ(seen.back(), kHeld);

    // Held: frames pass and nothing is built.
    for (int i = 0; i < kIdleFrames; ++i) engine().step(kFrame);
    EXPECT_EQ(op.status(), SceneLoadStatus::Ready);
    EXPECT_FLOAT_EQ(op.progress(), kHeld);
    EXPECT_FALSE(op.is_done());
    EXPECT_EQ(op.root(), nullptr);
    EXPECT_TRUE(wakes().empty());
    // Templates wait for activation too: up to here the files are read and nothing has been put
    // into the scene.
    EXPECT_EQ(engine().scene().templates()->child_count(), 0u);
    EXPECT_EQ(completions, 0);
    // What was read is there to take before activation.
    ASSERT_NE(op.text("Xml/Strings.xml"), nullptr);
    EXPECT_EQ(*op.text("Xml/Strings.xml"), kStrings);
    ASSERT_NE(op.file_bytes("sprites/dot.svg"), nullptr);

    op.set_allow_scene_activation(true);
    // A single step must do it all: templates, content callback, main scene, completion.
    engine().step(kFrame);
    EXPECT_EQ(op.status(), SceneLoadStatus::Done);
    EXPECT_FLOAT_EQ(op.progress(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(templates_seen_before_main_woke);
    ASSERT_NE(op.root(), nullptr);
    EXPECT_EQ(op.root()->parent(), engine().scene().root());
    EXPECT_NE(engine().scene().find("Main/Panel"), nullptr);
    // The main layout's two probes and no third one from the template.
    ASSERT_EQ(wakes().size(), 2u);
    for (const Wake& w : wakes()) EXPECT_EQ(w.thread, std::this_thread::get_id()) << w.label;
    ASSERT_NE(op.xml("Xml/Strings.xml"), nullptr);
    EXPECT_STREQ(op.xml("Xml/Strings.xml")->child("strings").child("s").text().get(), "Hello");
    EXPECT_EQ(engine().scene_loader().pending(), 0u);

    // More frames must not report the completion again.
    for (int i = 0; i < kIdleFrames; ++i) engine().step(kFrame);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoaderTest, ActivatesIntoTheParentTheGameChooses) {
    GameObject* holder = engine().scene().create("Holder");
    SceneLoadRequest r = request();
    r.allow_activation = false;
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));
    ASSERT_TRUE(step_until(op, [&] { return op.status() == SceneLoadStatus::Ready; }));
    // Also gives the permission to activate: the request was held, and nothing else in this test
    // allows it.
    op.activate_into(holder);
    engine().step(kFrame);
    ASSERT_TRUE(op.succeeded()) << op.error_text();
    EXPECT_EQ(op.root()->parent(), holder);
}

TEST_F(SceneLoaderTest, AParentDestroyedBeforeActivationFailsTheLoad) {
    GameObject* holder = engine().scene().create("Holder");
    SceneLoadRequest r = request();
    r.parent = holder;
    r.allow_activation = false;
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));
    ASSERT_TRUE(step_until(op, [&] { return op.status() == SceneLoadStatus::Ready; }));
    engine().scene().destroy(holder);
    // One frame passes with the parent gone and the load still held. The failure is looked for
    // after activation is allowed, when the parent is needed.
    engine().step(kFrame);
    op.set_allow_scene_activation(true);
    engine().step(kFrame);
    EXPECT_EQ(op.status(), SceneLoadStatus::Failed);
    EXPECT_NE(op.error_text().find("Main.json"), std::string::npos) << op.error_text();
    EXPECT_TRUE(wakes().empty());
    // The template it had built goes too.
    engine().step(kFrame);
    EXPECT_EQ(engine().scene().templates()->child_count(), 0u);
}

// The message is a part of the error text, not the whole, and `what` names the case in a failed
// check's output.
struct BrokenFileCase {
    const char* what;
    const char* file;  // under the content folder
    const char* text;  // null: the file is missing
    const char* message;
};

const BrokenFileCase kBrokenFiles[] = {
    {"missing main layout", "scenes/Main.json", nullptr, "no such layout file"},
    {"malformed main layout", "scenes/Main.json", "{\"name\": \"Main\",,}", "malformed JSON"},
    {"missing template", "levels/Level-1.json", nullptr, "no such layout file"},
    {"malformed template", "levels/Level-1.json", "[", "malformed JSON"},
    {"template that does not build", "levels/Level-1.json",
     R"({"name": "Level-1", "components": [{"type": "NoSuchComponent"}]})", "NoSuchComponent"},
    {"missing text", "Xml/Strings.xml", nullptr, "no such file"},
    {"malformed text", "Xml/Strings.xml", "<strings><s>", "malformed XML"},
    {"missing warm file", "sprites/dot.svg", nullptr, "no such file"},
};

TEST_F(SceneLoaderTest, ARequiredFileThatIsMissingOrBrokenFailsTheLoadNamingTheFile) {
    for (const BrokenFileCase& c : kBrokenFiles) {
        SCOPED_TRACE(c.what);
        // Each case starts from a good folder and a new engine, so the one file changed below is
        // the only thing wrong.
        fresh();
        if (c.text)
            write(c.file, c.text);
        else
            fs::remove(content_ / c.file);
        SceneLoadOperation op = engine().scene_loader().load_scene_async(request());
        int completions = 0;
        op.on_completed([&](SceneLoadOperation&) { ++completions; });
        ASSERT_TRUE(step_until(op, [&] { return op.is_done(); }));
        EXPECT_EQ(op.status(), SceneLoadStatus::Failed);
        EXPECT_EQ(completions, 1);
        // Errors are searched for the bare file name, which leaves open how much of the path they
        // show.
        std::string file = fs::path(c.file).filename().string();
        EXPECT_NE(op.error_text().find(file), std::string::npos) << op.error_text();
        EXPECT_NE(op.error_text().find(c.message), std::string::npos) << op.error_text();
        EXPECT_EQ(op.root(), nullptr);
        EXPECT_TRUE(wakes().empty());
        // One more frame passes before the counts, so that objects destroyed by the failure are
        // out of the tree.
        engine().step(kFrame);
        EXPECT_EQ(engine().scene().templates()->child_count(), 0u);
        EXPECT_EQ(engine().scene().root()->child_count(), 0u);
    }
}

TEST_F(SceneLoaderTest, AnOptionalFileThatFailsIsReportedWhileTheRestArrives) {
    write("levels/Level-2.json", "{");
    SceneLoadRequest r = request();
    // The second level is cut off after its first brace and marked optional, and the warm file
    // below does not exist at all.
    r.template_layouts = {{"levels/Level-1.json"}, {"levels/Level-2.json", true}};
    r.warm_files = {{"sprites/none.svg", true}};
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));
    ASSERT_TRUE(step_until(op, [&] { return op.is_done(); }));
    ASSERT_TRUE(op.succeeded()) << op.error_text();
    // Success does not empty the error text: it still names the optional files that failed.
    EXPECT_NE(op.error_text().find("Level-2.json"), std::string::npos);
    EXPECT_NE(op.error_text().find("none.svg"), std::string::npos);
    ASSERT_EQ(op.templates().size(), 2u);
    EXPECT_TRUE(op.templates()[0].result.ok());
    // A failed template keeps its place in the list, so results line up with the requested layouts
    // and need checking one by one.
    EXPECT_FALSE(op.templates()[1].result.ok());
    EXPECT_EQ(op.templates()[1].path, "levels/Level-2.json");
    EXPECT_NE(op.root(), nullptr);
}

TEST_F(SceneLoaderTest, ManySmallLayoutsShowTheProgressStepByStepAcrossFrames) {
    for (int n = 1; n <= kManyLayouts; ++n)
        write("many/Level-" + std::to_string(n) + ".json", level_layout(n));
    auto gate = std::make_shared<Gate>();
    SceneLoadRequest r = SceneLoadRequest::for_scene("Main");
    r.template_folders = {{"many"}};
    r.content_root = content_.string();
    // The hook holds the gate by shared pointer, because the worker may still be inside it when
    // the test's own variable goes.
    r.after_each_file = [gate](std::stop_token stop) { gate->pass(stop); };
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));

    // The 200 levels and the main layout, 201 in all.
    const int files = kManyLayouts + 1;
    std::vector<float> seen;
    for (int n = 1; n <= files; ++n) {
        // Lockstep with the worker: wait until file n is read, run a frame, note the progress,
        // then let it read the next. As the worker is held during the frame, entry n stands for
        // exactly n files.
        gate->await(n);
        engine().step(kFrame);
        seen.push_back(op.progress());
        gate->release(n);
    }
    ASSERT_TRUE(step_until(op, [&] { return op.is_done(); }));
    ASSERT_TRUE(op.succeeded()) << op.error_text();

    // Every file moved the bar, and never backwards.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]) << "frame " << i;
    EXPECT_GT(seen.front(), 0.f);
    // Noted while the worker was still held after the last file, so the load had no chance to
    // activate and jump to 1.
    EXPECT_FLOAT_EQ(seen.back(), kHeld);
    EXPECT_EQ(op.templates().size(), size_t(kManyLayouts));
    EXPECT_EQ(engine().scene().templates()->child_count(), size_t(kManyLayouts));
    // This file is first both by number and by plain text order, where "." sorts before the "0" of
    // Level-10.
    EXPECT_EQ(op.templates().front().path, "many/Level-1.json");
}

TEST_F(SceneLoaderTest, CancellingMidLoadStopsTheWorkerAndBuildsNothing) {
    auto gate = std::make_shared<Gate>();
    SceneLoadRequest r = request();
    r.after_each_file = [gate](std::stop_token stop) { gate->pass(stop); };
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));
    int completions = 0;
    op.on_completed([&](SceneLoadOperation& o) {
        ++completions;
        EXPECT_EQ(o.status(), SceneLoadStatus::Cancelled);
    });
    // From here the worker is parked after its first file, and this test never releases it. The
    // stop request is its one way out.
    gate->await(1);
    float before = op.progress();
    op.cancel();
    // Cancelling takes effect at once on the handle, before another frame runs.
    EXPECT_TRUE(op.is_done());
    engine().step(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine().scene_loader().pending(), 0u);
    // A callback given after the end is told at once.
    bool late = false;
    op.on_completed([&](SceneLoadOperation&) { late = true; });
    EXPECT_TRUE(late);
    for (int i = 0; i < kIdleFrames; ++i) engine().step(kFrame);
    EXPECT_EQ(op.status(), SceneLoadStatus::Cancelled);
    // A cancelled load keeps the progress it had and jumps neither to 0 nor to 1.
    EXPECT_FLOAT_EQ(op.progress(), before);
    EXPECT_TRUE(wakes().empty());
    EXPECT_EQ(engine().scene().templates()->child_count(), 0u);

    // The worker is free again for the next load.
    SceneLoadOperation next = engine().scene_loader().load_scene_async(request());
    ASSERT_TRUE(step_until(next, [&] { return next.is_done(); }));
    EXPECT_TRUE(next.succeeded()) << next.error_text();
    {
        // The lock is needed because the worker wrote the counter. Had the cancelled load gone on
        // to a second file, the count would be 2. The next load has no hook and adds nothing.
        std::lock_guard lock(gate->mutex);
        EXPECT_EQ(gate->arrived, 1) << "the cancelled load read on";
    }
}

TEST_F(SceneLoaderTest, DestroyingTheEngineMidLoadJoinsTheWorkerAndLeavesTheHandleSafe) {
    auto gate = std::make_shared<Gate>();
    // A weak pointer lets the test reach the gate and see it die without keeping it alive itself.
    std::weak_ptr<Gate> watch = gate;
    SceneLoadRequest r = request();
    r.after_each_file = [gate](std::stop_token stop) { gate->pass(stop); };
    // Gives up the test's own share, leaving the copy in the request's hook as the sole owner.
    gate.reset();
    SceneLoadOperation op = engine().scene_loader().load_scene_async(std::move(r));
    // Waits behind the first load, whose worker is held at the gate, so the engine also goes down
    // with a load that has not started.
    SceneLoadOperation queued = engine().scene_loader().load_scene_async(request());
    int completions = 0;
    op.on_completed([&](SceneLoadOperation&) { ++completions; });
    // The temporary shared pointer lasts for this statement and then lets go, so it does not count
    // in the final check.
    watch.lock()->await(1);

    // The worker sits in the middle of the load; the engine must stop it, not wait it out.
    engine_.reset();

    EXPECT_EQ(completions, 0);
    // A finished load normally calls a late callback at once, as the cancelling test shows. With
    // the engine gone it must stay silent.
    op.on_completed([&](SceneLoadOperation&) { ++completions; });
    EXPECT_EQ(completions, 0) << "no callbacks once the engine is gone";
    EXPECT_EQ(op.status(), SceneLoadStatus::Cancelled);
    EXPECT_EQ(queued.status(), SceneLoadStatus::Cancelled);
    EXPECT_TRUE(op.is_done());
    EXPECT_EQ(op.root(), nullptr);
    // Both calls reach a load whose engine no longer exists and must simply return.
    op.set_allow_scene_activation(true);
    op.cancel();
    // Only the load's request held the gate: once the handle goes, nothing does, so the worker
    // has let go of the load.
    op = {};
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace wz
