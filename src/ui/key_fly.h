// Flying keys: a pack's keys fly along curves from where they were earned to the key balance.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "toolkit/singletons.h"

namespace wz {
class Button;
class Image;
}  // namespace wz

namespace wz::game {

// The packs the shell's KeysFly broadcasts name: a key earned by a video, a bonus gift's keys.
inline constexpr const char* kVideoKeyPack = "video_key";
inline constexpr const char* kBonusKeyPack = "bonus_keys";

// On a store item or a reward: when a KeysFly names its pack, its keys fly from `origin` to
// `target`. Only the animation; the keys are added by whoever paid them.
class KeyFly : public ComponentOf<KeyFly> {
public:
    std::string itemId;
    int flyNumber = 0;
    int KeyNumber = 0;
    Ref<Button> button;
    Ref<GameObject> origin, target;

    void KeysFly(std::string packId);

protected:
    void start() override;
    void on_destroy() override;

private:
    bool listening_ = false;
};

class CoinTween;

// The flying keys themselves, kept hidden below one object and sent out as a flight needs them.
class KeyPool : public ComponentOf<KeyPool, SingletonBehaviour<KeyPool>> {
public:
    std::vector<Ref<CoinTween>> coins;
    Ref<GameObject> midTrans;
    std::function<void()> returnAction;
    int completeCount = 0;

    // Sends `flyNum` keys from `pos` to `targetPos`, each through its own random bend around
    // "Mid"; `returnAction` runs once the last one lands.
    void Show(Vec2 pos, Vec2 targetPos, int coin, int flyNum, std::function<void()> returnAction);
    void TweenComplete(int flyNum);

protected:
    void awake() override;
};

// One flying key: a quadratic Bézier from start through the bend to the target, faster the
// later it sits among its siblings, then a swell and fade where it lands.
class CoinTween : public ComponentOf<CoinTween> {
public:
    // Flight progress; 1 when it has landed (or was never sent).
    float timer = 1;
    Vec2 startPos, endPos, targetPos;
    int index = 0;
    Ref<Image> image;
    std::function<void()> returnAction;

    void Move(Vec2 startPos, Vec2 endPos, Vec2 targetPos, std::function<void()> returnAction);
    // (1 − t)² · start + 2t(1 − t) · center + t² · end.
    static Vec2 GetBezierPos(float t, Vec2 start, Vec2 center, Vec2 end);

protected:
    void awake() override;
    void update(float dt) override;

private:
    void TakePlace();
    void Land();
};

void register_key_fly_types(TypeRegistry& registry);

}  // namespace wz::game
