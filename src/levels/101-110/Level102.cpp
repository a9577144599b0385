// Level 102: the room is dark; the flashlight shows where the switch is, and the switch can only
// be found and pressed where the light falls.
#include "core/level_script.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"

namespace wz::game {

class Level102 : public ComponentOf<Level102, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> blackBg;
    Ref<GameObject> lightOn;      // the room with the lamp on
    Ref<GameObject> room;         // the dark room, seen only through the light
    Ref<GameObject> flash;        // the flashlight the player carries
    Ref<GameObject> flashlight;   // the lit patch, a mask over the room
    Ref<GameObject> lightSwitch;  // a button, pressable only in the light
    Vec2 roomPos;
    Vec2 offset;
    // How close the light must be dropped to the switch for it to be pressed.
    float distance = 200;

    void start() override {
        StartContract();
        SetSwitchPressable(false);
        if (GameObject* r = room.get()) roomPos = r->rect().world_position();
        GameObject* f = flash.get();
        GameObject* l = flashlight.get();
        if (f && l) offset = f->rect().world_position() - l->rect().world_position();
    }

    void update(float) override { FollowFlash(); }

    // The room hangs under the moving mask but must stay put on the wall: after every other
    // update has moved the mask, it goes back where it was.
    void late_update(float) override {
        if (GameObject* r = room.get()) r->rect().set_world_position(roomPos);
    }

    void OnDragEnd() {
        // The drop may come before this frame's update has moved the light: measure from where
        // the light is seen to fall, not from where it was a frame ago.
        FollowFlash();
        GameObject* l = flashlight.get();
        GameObject* s = lightSwitch.get();
        if (!l || !s) return;
        const bool lit =
            wz::distance(l->rect().world_position(), s->rect().world_position()) <= distance;
        SetSwitchPressable(lit);
        // Above the flashlight, so that a tap on the lit switch reaches it.
        if (lit) s->set_as_last_sibling();
    }

    void Correct() {
        if (isPassed) return;
        if (GameObject* on = lightOn.get()) {
            on->set_as_last_sibling();
            on->set_active(true);
        }
        if (GameObject* l = flashlight.get())
            if (RectMask* mask = l->get_component<RectMask>()) mask->set_enabled(false);
        if (GameObject* dark = blackBg.get()) dark->set_active(false);
        CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

private:
    // The lit patch goes where the flashlight points.
    void FollowFlash() {
        GameObject* f = flash.get();
        GameObject* l = flashlight.get();
        if (f && l) l->rect().set_world_position(f->rect().world_position() - offset);
    }

    void SetSwitchPressable(bool on) {
        if (GameObject* s = lightSwitch.get())
            if (Button* b = s->get_component<Button>()) b->set_interactable(on);
    }
};

void register_Level102(TypeRegistry& r) {
    r.add<Level102>("Level102")
        .base<LevelScript>()
        .field("correct", &Level102::correct)
        .field("blackBg", &Level102::blackBg)
        .field("lightOn", &Level102::lightOn)
        .field("room", &Level102::room)
        .field("flash", &Level102::flash)
        .field("flashlight", &Level102::flashlight)
        .field("lightSwitch", &Level102::lightSwitch)
        .field("roomPos", &Level102::roomPos)
        .field("offset", &Level102::offset)
        .field("distance", &Level102::distance)
        .handler("OnDragEnd", &Level102::OnDragEnd)
        .handler("Correct", &Level102::Correct);
}

}  // namespace wz::game
