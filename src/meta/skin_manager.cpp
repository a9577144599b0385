// SkinManager: states come from "skinState" + number, or the item's own default.
#include "meta/skin_manager.h"

#include <array>
#include <string>

#include "core/tag_ids.h"
#include "meta/enhance_scroll_view.h"
#include "meta/meta_feedback.h"
#include "meta/skin_item.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/game_log.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Runs the skin panel: it finds the carousel's centred item, reads that skin's saved state and
// shows the one button or mark that fits. ShowSkinButton records the centred skin in skinIndex,
// and OnSelectButtonClick later acts on that number, so a refresh has to come before a selection.
// The unlock button plays a rewarded video whose callback counts down the item's videos and, at
// the last one, selects the skin through the same path as the select button. The skin in use, the
// skin states and the unlocked count live in the prefs, which outlast the panel.
constexpr int kSkinDefault = 1;
constexpr int kUnlockedSkinsDefault = 1;
// The panel's looping timer; nothing hangs on it but its own life with the panel.
constexpr double kPanelTick = 0.5;
constexpr double kFirstButtonDelay = 0.02;

}  // namespace

// Class-wide values outlive any one panel, so they are put back by hand; awake then reads the skin
// in use from the prefs again.
void SkinManager::ResetClassState() {
    instance.reset();
    isUsingIndex = kSkinDefault;
}

void SkinManager::awake() {
    if (!instance) instance = this;
    PrefsStore& prefs = *engine()->services().prefs;
    isUsingIndex = prefs.get_int(TagIDs::isUsingSkin, kSkinDefault);
    if (!enhanceScrollView) enhanceScrollView = game_object()->get_component<EnhanceScrollView>();
    // Skins count from 1 and carousel positions from 0, so skin 7 starts the view at index 6.
    if (EnhanceScrollView* view = enhanceScrollView.get()) view->startCenterIndex = isUsingIndex - 1;
    unlockedSkinNum = prefs.get_int(TagIDs::unlockedSkinNum, kUnlockedSkinsDefault);
    if (Button* b = selectButton.get()) {
        // Cleared first, so a press runs only the handler added here.
        b->on_click.remove_all_listeners();
        b->on_click.add_listener([this] { OnSelectButtonClick(); }, this);
    }
    if (Button* b = unlockButton.get()) {
        b->on_click.remove_all_listeners();
        b->on_click.add_listener([this] { OnUnlockButtonClick(); }, this);
    }
}

void SkinManager::start() {
    // A second refresh after the one in on_enable: ShowSkinButton gives up without touching the
    // buttons while no item is centred yet.
    engine()->timers().after(kFirstButtonDelay, [this] { ShowSkinButton(); }, this);
}

void SkinManager::on_destroy() {
    // Only the registered manager clears the reference; another one going away must not unhook it.
    if (instance.get() == this) instance.reset();
}

void SkinManager::on_enable() {
    // Each enabling starts a new timer, so the handle is kept for on_disable to cancel; otherwise
    // they would pile up.
    timer = engine()->timers().every(kPanelTick, [] {}, this);
    ShowSkinButton();
}

void SkinManager::on_disable() {
    if (Engine* e = engine()) e->timers().cancel(timer);
}

SkinItem* SkinManager::CenteredItem() const {
    EnhanceScrollView* view = enhanceScrollView.get();
    if (!view) return nullptr;
    for (const Ref<EnhanceItem>& ref : view->listEnhanceItems) {
        EnhanceItem* item = ref.get();
        if (!item) continue;
        const GameObject* object = item->game_object();
        const GameObject* parent = object->parent();
        // Sibling indices start at 0: among 24 children the last has index 23, and 23 + 1 equals
        // the count. The result is null when no listed item is last or the last one has no
        // SkinItem, so callers must check it.
        if (parent && size_t(object->sibling_index() + 1) == parent->child_count())
            return object->get_component<SkinItem>();
    }
    return nullptr;
}

void SkinManager::HideSkinButton() {
    hide(unlockButton);
    hide(selectButton);
    hide(isUsingText);
    for (Ref<Button>* b : {&achLockButton1, &achLockButton2, &achLockButton3, &achLockButton4,
                           &achLockButton5})
        hide(*b);
}

void SkinManager::ShowSkinButton() {
    SkinItem* item = CenteredItem();
    if (!item) return;
    skinIndex = item->skinIndex;
    skinStateNum = item->skinStateNum;
    if (Text* label = videoNumText.get()) label->text = "x" + std::to_string(item->lockedVideoNum);
    Log::info("当前皮肤索引为： " + std::to_string(skinIndex));
    PrefsStore& prefs = *engine()->services().prefs;
    isUsingIndex = prefs.get_int(TagIDs::isUsingSkin, kSkinDefault);
    // A saved state wins; the item's own number serves only a skin with nothing saved.
    const int state = prefs.get_int(TagIDs::skinState(skinIndex), skinStateNum);
    const std::array<Ref<Button>*, 5> marks = {&achLockButton1, &achLockButton2, &achLockButton3,
                                               &achLockButton4, &achLockButton5};
    if (state == kSkinLocked) {
        HideSkinButton();
        display(unlockButton);
    } else if (state == kSkinUnlocked) {
        HideSkinButton();
        if (skinIndex == isUsingIndex)
            display(isUsingText);
        else
            display(selectButton);
    } else if (state >= kSkinOfSet1 && state <= kSkinOfSet5) {
        HideSkinButton();
        // State 4 gives index 2, which is achLockButton3. The range check above keeps the index
        // within the five marks; a state outside 0 ... 6 leaves the buttons as they were.
        display(*marks[size_t(state - kSkinOfSet1)]);
    }
}

void SkinManager::OnUnlockButtonClick() {
    if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticLight);
    // The video ends later, when the panel may be gone; the Ref then yields null and the callback
    // does nothing.
    Ref<SkinManager> self = this;
    ShowRewardedVideo(
        *engine(),
        [self] {
            if (SkinManager* skins = self.get()) skins->SkinRewardVideoCallback();
        });
}

void SkinManager::SkinRewardVideoCallback() {
    SkinItem* item = CenteredItem();
    if (!item) return;
    ++item->unlockedVideoNum;
    --item->lockedVideoNum;
    if (GameLog* log = GameLog::instance.get())
        log->UnlockSkinLog(std::to_string(item->skinIndex), std::to_string(item->unlockedVideoNum));
    PrefsStore& prefs = *engine()->services().prefs;
    // With 2 videos left, the first leaves 1, which is saved and shown as "x1"; the second leaves
    // 0 and falls through to the unlocking below.
    if (item->lockedVideoNum > 0) {
        if (Text* label = videoNumText.get())
            label->text = "x" + std::to_string(item->lockedVideoNum);
        prefs.set_int(TagIDs::skinVideoNum(item->skinIndex), item->lockedVideoNum);
        return;
    }
    prefs.set_int(TagIDs::skinState(item->skinIndex), kSkinUnlocked);
    ++unlockedSkinNum;
    prefs.set_int(TagIDs::unlockedSkinNum, unlockedSkinNum);
    // Must be set before the call, since OnSelectButtonClick takes the skin from here and not from
    // the carousel.
    skinIndex = item->skinIndex;
    OnSelectButtonClick();
}

void SkinManager::OnSelectButtonClick() {
    Log::info("isUsingIndex: " + std::to_string(isUsingIndex));
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->DoVibrate(kHapticLight);
    isUsingIndex = skinIndex;
    HideSkinButton();
    display(isUsingText);
    if (ui) ui->ChangeBackgroundSkin(skinIndex);
    // Saved even when there is no UIManager; ShowSkinButton compares against this value to choose
    // between the "in use" text and the select button.
    engine()->services().prefs->set_int(TagIDs::isUsingSkin, skinIndex);
}

void register_skin_manager_type(TypeRegistry& r) {
    r.add<SkinManager>("SkinManager")
        .field("unlockButton", &SkinManager::unlockButton)
        .field("selectButton", &SkinManager::selectButton)
        .field("achLockButton1", &SkinManager::achLockButton1)
        .field("achLockButton2", &SkinManager::achLockButton2)
        .field("achLockButton3", &SkinManager::achLockButton3)
        .field("achLockButton4", &SkinManager::achLockButton4)
        .field("achLockButton5", &SkinManager::achLockButton5)
        .field("isUsingText", &SkinManager::isUsingText)
        .field("videoNumText", &SkinManager::videoNumText)
        .field("enhanceScrollView", &SkinManager::enhanceScrollView)
        .handler("ShowSkinButton", &SkinManager::ShowSkinButton)
        .handler("HideSkinButton", &SkinManager::HideSkinButton)
        .handler("OnUnlockButtonClick", &SkinManager::OnUnlockButtonClick)
        .handler("OnSelectButtonClick", &SkinManager::OnSelectButtonClick);
}

}  // namespace wz::game
