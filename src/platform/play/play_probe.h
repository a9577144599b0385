// A diagnostic component for engine play scripts: it counts the handler calls that reach it and
// shows the last one, so a script can check that input made it through the real pipeline.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/reflect/type_registry.h"

namespace wz {

class GameObject;

// Every call sets `text` to "<handler> [<argument>] #<calls>", writes "probe <label>: <text>"
// to the engine log and, when `output` is set, copies the text into the output object's first
// text field (a label on screen). With `report_tilt` the probe instead shows the accelerometer
// every frame as "tilt X Y Z".
class PlayProbe : public ComponentOf<PlayProbe> {
public:
    std::string label = "probe";
    Ref<GameObject> output;
    bool report_tilt = false;
    int calls = 0;
    std::string text;

    void hit();
    void hit_int(int value);
    void hit_float(float value);
    void hit_bool(bool value);
    void hit_vec2(Vec2 value);
    void hit_text(std::string value);
    void hit_object(GameObject* object);
    void reset();

protected:
    void update(float dt) override;

private:
    void report(const std::string& what);
    void show(const std::string& shown);
};

// Registers the player's own component types; safe to call more than once.
void register_play_types(TypeRegistry& registry);

}  // namespace wz
