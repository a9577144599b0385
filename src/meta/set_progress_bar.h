// A challenge set's progress bar: how many of its ten levels are passed.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Image;
class Text;
}  // namespace wz

namespace wz::game {

class SetProgressBar : public ComponentOf<SetProgressBar> {
public:
    // Exactly one is on: the set whose panel carries the bar.
    bool isCha1 = false, isCha2 = false, isCha3 = false, isCha4 = false, isCha5 = false;
    Ref<Image> fillImg;
    Ref<Text> fillText;

protected:
    void on_enable() override;
};

void register_set_progress_bar_type(TypeRegistry& registry);

}  // namespace wz::game
