// SetArTextSize: per-level font sizes for one label in Arabic, where a level's Arabic text needs
// a size of its own; the label's own size comes back when it is hidden.
#pragma once

#include <optional>
#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/time/timer_service.h"

namespace wz {
class Text;
}  // namespace wz

namespace wz::game {

class SetArTextSize : public ComponentOf<SetArTextSize> {
public:
    // One entry per level: [levelNum, size] (the game's Lvs entries).
    std::vector<Vec2> lvs;
    // The label's size before an entry changed it.
    int initSize = 0;

    // The key the entries are matched against in the current mode: the classic level, a level
    // of challenge sets 1-3 plus 200, nothing in the other modes.
    static std::optional<int> level_key();

    void SetFontSize();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    Text* label() const;
    bool captured_ = false;
    TimerHandle pending_;
};

void register_set_ar_text_size_type(TypeRegistry& registry);

}  // namespace wz::game
