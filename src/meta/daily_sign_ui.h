// One day of the calendar: its look (locked, collected, to collect) and its reward animation.
#pragma once

#include "meta/daily_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Image;
class Text;
}  // namespace wz

namespace wz::game {

class DailySignUI : public ComponentOf<DailySignUI> {
public:
    // The day (0-based) and the keys it gives, set in the layout.
    int index = 0;
    int reward = 1;
    Ref<DailyManager> dailyManager;
    DailyClass daily;
    Ref<Image> backImg;
    Sprite lockSprite, gotSprite, togetSprite;
    Ref<Text> coinValueText, animValueText;
    Ref<GameObject> animObj;

    void UpdateInfo(const DailyClass& day);
    // The collection just happened: the day being collected plays its animation and pays.
    void SignRewardAnim(int num);

protected:
    void awake() override;
    void on_destroy() override;

private:
    bool listening_ = false;
};

void register_daily_sign_ui_type(TypeRegistry& registry);

}  // namespace wz::game
