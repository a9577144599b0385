// Showing and hiding the shell's objects by their handles, whatever component a field names.
#pragma once

#include <type_traits>

#include "platform/scene/game_object.h"

namespace wz::game {

template <class T>
GameObject* object_of(const Ref<T>& ref) {
    T* p = ref.get();
    if constexpr (std::is_same_v<T, GameObject>)
        return p;
    else
        return p ? p->game_object() : nullptr;
}

// An empty field (a screen this build does not have yet) is left alone.
template <class T>
void set_shown(const Ref<T>& ref, bool shown) {
    if (GameObject* g = object_of(ref)) g->set_active(shown);
}
template <class T>
void display(const Ref<T>& ref) {
    set_shown(ref, true);
}
template <class T>
void hide(const Ref<T>& ref) {
    set_shown(ref, false);
}

}  // namespace wz::game
