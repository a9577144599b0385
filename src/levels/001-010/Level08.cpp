// Level 8: a rating pop-up is the whole puzzle; getting past it is the answer.
#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/reflect/event.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level08 : public ComponentOf<Level08, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<Button> okButton;
    Ref<Toggle> doNotToggle;  // "Don't ask me again": OK then passes without the store prompt
    Ref<GameObject> titleImage;

    // OK does only this, whatever the layout bound to it.
    void awake() override {
        Button* ok = okButton.get();
        if (!ok) return;
        ok->on_click.remove_all_listeners();
        ok->on_click.add_listener([this] { RateApp(); }, this);
    }

    // The latch is the field's default: a fresh layout starts unpassed.
    void start() override { StartContract(true, /*clear_latch=*/false); }

    void RateApp() {
        if (isPassed) return;
        isPassed = true;
        const Toggle* decline = doNotToggle.get();
        if (!(decline && decline->is_on)) ShowRateApp();
        Succeed(nullptr, kPassDelay, PassBy::Timer);
    }

private:
    // The rating prompt belongs to the shell's settings and rating part; it is asked for by its
    // registered name, so this level plays whether or not the shell offers the prompt yet.
    static void ShowRateApp() {
        UIManager* ui = UIManager::instance.get();
        if (ui && !call_handler(*ui, "ShowRateApp", Value{}))
            Log::warning("Level08: the shell has no ShowRateApp; no rating prompt shown");
    }
};

void register_Level08(TypeRegistry& r) {
    r.add<Level08>("Level08")
        .base<LevelScript>()
        .field("okButton", &Level08::okButton)
        .field("doNotToggle", &Level08::doNotToggle)
        .field("titleImage", &Level08::titleImage)
        .handler("RateApp", &Level08::RateApp);
}

}  // namespace wz::game
