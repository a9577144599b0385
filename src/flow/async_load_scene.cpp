// AsyncLoadScene: the bar eases towards the real load progress; the switch waits for 100 %.
#include "flow/async_load_scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "flow/game_boot.h"
#include "flow/level_catalog.h"
#include "flow/main_scene_load.h"
#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// Below this the bar is taken to have arrived.
constexpr float kArrived = 0.01f;
constexpr int kFullPercent = 100;
constexpr float kPercentScale = 100.f;
// A scripted run waits at most this long for the files before it lets the frames run on.
constexpr auto kReadWaitLimit = std::chrono::seconds(20);

}  // namespace

// Covers the share dt * speed of the remaining gap: from 0.5 towards 1 with dt 0.1 and speed 1 the
// step is 0.05, giving 0.55. The clamp keeps a long frame from overshooting. Easing alone would
// only creep closer, so a gap under kArrived snaps to the target; that lets the label reach 100
// and the switch go ahead.
float AsyncLoadScene::NextFill(float fill, float target, float dt, float speed) {
    float next = fill + (target - fill) * std::clamp(dt * speed, 0.f, 1.f);
    if (std::fabs(target - next) < kArrived) next = target;
    return next;
}

int AsyncLoadScene::Percent(float fill) {
    return int(fill * kPercentScale);
}

void AsyncLoadScene::awake() {
    if (!instance) instance = this;
}

// Only the screen that holds instance clears it, so a duplicate going away leaves the first one
// registered. The load is cancelled along with the screen that started it.
void AsyncLoadScene::on_destroy() {
    if (instance.get() == this) instance.reset();
    operation_.cancel();
}

void AsyncLoadScene::start() {
    if (Image* fill = loadingFill.get()) fill->fill_amount = 0;
    Log::info("===初始化进度条===");
    AsyncLoading();
    Log::info("===启动协程===");
}

void AsyncLoadScene::AsyncLoading() {
    Log::info("===异步加载场景===");
    LoadingLog("异步加载场景");
    SceneLoadRequest request = main_scene_request(nextSceneName);
    Log::info("===阻止当加载完成自动切换===");
    // Set before the load starts, so even a very fast load cannot switch scenes ahead of the bar.
    request.allow_activation = false;
    Engine* e = engine();
    operation_ = e->scene_loader().load_scene_async(std::move(request));
    // The managers find the level lists as they wake, and the language manager the string
    // table this load has read.
    operation_.on_content_ready([e](SceneLoadOperation& op) {
        LevelCatalog::Index(*e);
        if (const std::string* table = op.text(kStringTablePath))
            LanguageManager::UsePreparedTable(*table, op.shared_xml(kStringTablePath));
    });
    // The completion callback holds a Ref and tests it, because the screen may be gone by the time
    // the load ends.
    Ref<AsyncLoadScene> self = this;
    operation_.on_completed([self](SceneLoadOperation& op) {
        if (AsyncLoadScene* screen = self.get()) screen->HandOver(op);
    });
}

void AsyncLoadScene::update(float dt) {
    // The label, the figure and the release of the scene switch all come after this test, so they
    // depend on loadingFill being set.
    Image* fill_image = loadingFill.get();
    if (!fill_image) return;
    targetValue = operation_.progress();
    Log::info("===加载进度===");
    // The rest of the progress comes only after the switch, and the switch waits for a full bar,
    // so waiting for a real 1 here would never end.
    if (targetValue >= kLoadedProgress) {
        Log::info("===operation.progress的值为0.9===");
        targetValue = 1;
    }
    float fill = fill_image->fill_amount;
    if (fill != targetValue) {
        Log::info("===插值运算（进度条向当前加载进度趋近）===");
        fill = NextFill(fill, targetValue, dt, SliderLoadSpeed);
        if (fill == targetValue) Log::info("===插值运算完成===");
        fill_image->fill_amount = fill;
    }
    Log::info("===显示加载百分比===");
    const int percent = Percent(fill);
    if (Text* label = loadingText.get()) label->text = std::to_string(percent) + "%";
    Log::info("===更新进度小人位置===");
    if (GameObject* man = progressMan.get()) {
        RectTransform& rt = man->rect();
        const Vec2 at = rt.anchored_position();
        // Maps fill 0..1 onto the track: 0 gives -250, 0.25 gives -125 and 1 gives 250. The height
        // stays as laid out.
        rt.set_anchored_position({fill * 2 * kProgressManHalfTrack - kProgressManHalfTrack, at.y});
    }
    // Testing the flag makes this a single release, although update keeps running at 100 %.
    if (percent == kFullPercent && !operation_.allow_scene_activation()) {
        Log::info("===异步加载完成！！！===");
        operation_.set_allow_scene_activation(true);
    }
}

void AsyncLoadScene::HandOver(SceneLoadOperation& op) {
    // A failed load is logged and leaves the loading screen up, with nothing adopted.
    if (!op.succeeded()) {
        Log::error("scene: " + nextSceneName + " did not load: " + op.error_text());
        return;
    }
    MainScene::Adopt(op.root());
    Log::info("scene: " + nextSceneName + " takes over from the loading screen");
    // Climbs to the ancestor directly under the scene root, so the whole loading layout is
    // destroyed and not just the object carrying this component.
    GameObject* screen = game_object();
    while (screen->parent() && screen->parent() != engine()->scene().root()) screen = screen->parent();
    engine()->scene().destroy(screen);
}

void AsyncLoadScene::WaitForReads() const {
    operation_.wait_until_read(kReadWaitLimit);
}

void register_async_load_scene_type(TypeRegistry& r) {
    r.add<AsyncLoadScene>("AsyncLoadScene")
        .field("loadingFill", &AsyncLoadScene::loadingFill)
        .field("loadingText", &AsyncLoadScene::loadingText)
        .field("progressMan", &AsyncLoadScene::progressMan)
        .field("nextSceneName", &AsyncLoadScene::nextSceneName)
        .field("SliderLoadSpeed", &AsyncLoadScene::SliderLoadSpeed)
        .handler("LoadingLog", &AsyncLoadScene::LoadingLog);
}

}  // namespace wz::game
