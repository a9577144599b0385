// What toolkit components share with particular levels: their class-wide fields, and calls into
// a level script by handler name.
#pragma once

#include <string_view>

#include "platform/base/handle.h"
#include "platform/reflect/value.h"

namespace wz {
class Component;
class GameObject;
}  // namespace wz

namespace wz::game {

class LevelScript;

// Level scripts are single files without a header, so a toolkit component cannot name a level
// class. The class-wide fields both sides touch live here instead, and each level takes them in
// as a base so its own code reads them by their plain names:
//
//   class Level88 : public ComponentOf<Level88, LevelScript>, public Level88Shared { ... };
//   ... if (isHold1 && isHold2 && !isPassed) Correct();
//
// Each struct resets like any class with class-wide state (reset_level_links below, at boot).

// Written every frame by the OnButtonHold buttons named "3" and "4".
struct Level88Shared {
    static inline bool isHold1 = false;
    static inline bool isHold2 = false;
    static void ResetClassState() { isHold1 = isHold2 = false; }
};

// Written every frame by the OnButtonHold2 buttons named "Part 1" and "Part 2".
struct Level24Shared {
    static inline bool isHold1 = false;
    static inline bool isHold2 = false;
    static void ResetClassState() { isHold1 = isHold2 = false; }
};

// Set by an OnButtonHold3 hole once its hamster has been pulled out.
struct Level74Shared {
    static inline bool isOut = false;
    static void ResetClassState() { isOut = false; }
};

// How many OnButtonHold4 holes are held down right now.
struct Level122Shared {
    static inline int isHoldNum = 0;
    static void ResetClassState() { isHoldNum = 0; }
};

void reset_level_links();

// Calls a level's reflected handler (Correct, Wrong...) by name; false, after a warning naming
// `caller`, when there is no level or it has no such handler.
bool call_level(LevelScript* level, std::string_view handler, std::string_view caller,
                const Value& argument = {});

// A level's reflected field by name (its own or a base's); an empty value when either is missing.
Value level_field(const LevelScript* level, std::string_view field);

// The level script on `object`'s parent, else the nearest one above it: where a component on a
// level's child finds the level it reports to.
LevelScript* level_above(const GameObject* object);

// A handle to a level script. Ref<LevelScript>(pointer) does not compile, since the contract's
// `id` field hides Object::id(); this goes through the object's own id instead.
Ref<LevelScript> level_ref(LevelScript* level);

}  // namespace wz::game
