// ResolutionAdaptation: the tall-screen positions of the shell's controls.
#include "toolkit/resolution_adaptation.h"

#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"

namespace wz::game {

namespace {

// Height over width beyond which the controls move in.
constexpr int kTallAspect = 2;

// The top bar and the buttons below it.
constexpr Vec2 kTopBarPos{0, -116};
// Shares y -116 with the level text, back and key positions, so the four stay in one row; change
// them together.
constexpr Vec2 kSkinButtonPos{182, -116};
constexpr Vec2 kBackButtonPos{81, -116};
constexpr Vec2 kKeyButtonPos{-131, -116};
// Hint, skip and video share y -224, a second row 108 units under the first.
constexpr Vec2 kHintButtonPos{-110, -224};
constexpr Vec2 kSkipButtonPos{92, -224};
constexpr Vec2 kVideoButtonPos{-261, -224};
// The achievements and challenges pages.
constexpr Vec2 kAchTitlePos{0, -90};
// Used by six elements, the achievements scroll rect and the five challenge titles, so a change
// here moves them all.
constexpr Vec2 kListPos{0, -190};
constexpr Vec2 kCupPos{6, -42};

// Pairs a position with a pointer to member instead of an object, so one constant table serves any
// instance of the component.
struct Placement {
    Ref<GameObject> ResolutionAdaptation::*element;
    Vec2 position;
};

// One row for each Ref field of the class. No element appears twice, so the order of rows doesn't
// matter.
constexpr Placement kTallPlacements[] = {
    {&ResolutionAdaptation::levelText, kTopBarPos},
    {&ResolutionAdaptation::skinButton, kSkinButtonPos},
    {&ResolutionAdaptation::backButton, kBackButtonPos},
    {&ResolutionAdaptation::keyButton, kKeyButtonPos},
    {&ResolutionAdaptation::hintButton, kHintButtonPos},
    {&ResolutionAdaptation::skipButton, kSkipButtonPos},
    {&ResolutionAdaptation::videoButton, kVideoButtonPos},
    {&ResolutionAdaptation::achTitle, kAchTitlePos},
    {&ResolutionAdaptation::achScrollRect, kListPos},
    {&ResolutionAdaptation::cha1Title, kListPos},
    {&ResolutionAdaptation::cha2Title, kListPos},
    {&ResolutionAdaptation::cha3Title, kListPos},
    {&ResolutionAdaptation::cha4Title, kListPos},
    {&ResolutionAdaptation::cha5Title, kListPos},
    {&ResolutionAdaptation::cup1, kCupPos},
    {&ResolutionAdaptation::cup2, kCupPos},
    {&ResolutionAdaptation::cup3, kCupPos},
    {&ResolutionAdaptation::cup4, kCupPos},
    {&ResolutionAdaptation::cup5, kCupPos},
};

}  // namespace

// A 1080x2160 screen gives 2160 > 2160 and keeps the design, while 1080x2161 is tall. The width
// check matters: a width of 0 would otherwise make any positive height count as tall.
bool ResolutionAdaptation::IsTallScreen(int width, int height) {
    // In whole pixels, so that exactly twice is never taken for a little more.
    return width > 0 && height > kTallAspect * width;
}

// The screen size is read only here, so a size change after the start moves nothing.
void ResolutionAdaptation::start() {
    Engine* e = engine();
    if (!e) return;
    const DeviceInfo& device = e->services().device;
    if (!IsTallScreen(device.screen_width, device.screen_height)) return;
    // The positions are absolute, not offsets from the current ones, so applying the table twice
    // gives the same layout as applying it once.
    for (const Placement& p : kTallPlacements)
        if (GameObject* element = (this->*p.element).get())
            element->rect().set_anchored_position(p.position);
}

// Lists the same 19 fields that kTallPlacements places. A new control needs a member, a row there
// and an entry here.
void register_resolution_adaptation_type(TypeRegistry& r) {
    using R = ResolutionAdaptation;
    r.add<R>("ResolutionAdaptation")
        .field("levelText", &R::levelText)
        .field("skinButton", &R::skinButton)
        .field("backButton", &R::backButton)
        .field("keyButton", &R::keyButton)
        .field("hintButton", &R::hintButton)
        .field("skipButton", &R::skipButton)
        .field("achTitle", &R::achTitle)
        .field("achScrollRect", &R::achScrollRect)
        .field("cha1Title", &R::cha1Title)
        .field("cha2Title", &R::cha2Title)
        .field("cha3Title", &R::cha3Title)
        .field("cha4Title", &R::cha4Title)
        .field("cha5Title", &R::cha5Title)
        .field("cup1", &R::cup1)
        .field("cup2", &R::cup2)
        .field("cup3", &R::cup3)
        .field("cup4", &R::cup4)
        .field("cup5", &R::cup5)
        .field("videoButton", &R::videoButton);
}

}  // namespace wz::game
