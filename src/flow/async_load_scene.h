// The loading screen: loads the main scene in the background and hands over when the bar is full.
#pragma once

#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"

namespace wz {
class Image;
class Text;
}  // namespace wz

namespace wz::game {

// From this load progress on, what is left is building the scene, which happens after the
// switch; the bar then runs to the end on its own.
inline constexpr float kLoadedProgress = 0.9f;
// The figure walks along the bar from x = -kProgressManHalfTrack to +kProgressManHalfTrack.
inline constexpr float kProgressManHalfTrack = 250.f;

class AsyncLoadScene : public ComponentOf<AsyncLoadScene> {
public:
    // The loading screen on screen now, while it is there.
    static inline Ref<AsyncLoadScene> instance;

    Ref<Image> loadingFill;
    Ref<Text> loadingText;
    Ref<GameObject> progressMan;
    std::string nextSceneName;
    float SliderLoadSpeed = 1;
    float targetValue = 0;

    void LoadingLog(const std::string& log) {}
    // Starts the background load of nextSceneName, held at the end until the bar is full.
    void AsyncLoading();

    const SceneLoadOperation& operation() const { return operation_; }
    // Blocks (a bounded while, in real time) on the loader until the load has read its files or
    // ended, so that a scripted run sees the same bar every time whatever the disk's speed.
    void WaitForReads() const;

    // The bar's fill after one frame of `dt` seconds moving from `fill` towards `target`.
    static float NextFill(float fill, float target, float dt, float speed);
    // The percentage label's number for a fill: truncated, so 100 shows only on a full bar.
    static int Percent(float fill);

    static void ResetClassState() { instance.reset(); }

protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void on_destroy() override;

private:
    // The main scene is built: the loading screen goes.
    void HandOver(SceneLoadOperation& op);

    SceneLoadOperation operation_;
};

void register_async_load_scene_type(TypeRegistry& registry);

}  // namespace wz::game
