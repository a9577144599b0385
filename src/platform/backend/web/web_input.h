// What the page's events give the engine: pointers (every finger of a touch screen, or the
// mouse) as the engine's fingers, keys, the motion sensor, leaving and coming back to the
// page, and the browser's back as the phone's back key. The page's JavaScript calls the
// wz_web_* entry points below as events come; they are queued for the next frame.
#pragma once

#include <array>

namespace wz {

class Engine;

class WebInput {
public:
    // Listens to the page for `engine` until destroyed.
    explicit WebInput(Engine& engine);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Called before each game frame: opens the page's text field (and so a phone's keyboard)
    // while a field of the game has the keyboard, and closes it after.
    void before_step(Engine& engine);

    // The entry points' work. Positions are logical screen pixels, y up.
    void pointer(int kind, int pointer_id, float x, float y);
    void key(bool down, const char* name);
    void text(const char* utf8);
    void motion(float x, float y, float z);
    void focus(bool gained);
    void back();

private:
    // The engine's finger for a pointer, given out lowest first while it stays down; -1 when
    // every finger is taken.
    int finger_for(int pointer_id, bool claim);

    Engine& engine_;
    static constexpr int kFingers = 10;
    std::array<int, kFingers> pointers_;  // pointer id holding each finger, or -1
    bool typing_ = false;
};

}  // namespace wz
