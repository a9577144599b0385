// What the window draws over the game for the player at the desk, never part of the game's
// scene: a small phone showing how the phone is held while it is not upright, and the table of
// keys that stand in for the phone's touches and sensors.
#pragma once

#include "platform/base/math.h"

namespace wz {

class Renderer;

// How the phone is held, as the right mouse button turns it: tipped over by `pitch` degrees
// about the screen's width (positive: the top edge away from the player, 180 on its head),
// then rolled by `roll` degrees clockwise as the player sees it (90: on its right side).
struct PhoneTurn {
    float pitch = 0, roll = 0;
};
// The reading a phone held so gives.
Vec3 gravity_for_turn(const PhoneTurn& turn);
// A turn that gives this reading (the reading says nothing of a turn about gravity itself).
PhoneTurn turn_for_gravity(Vec3 gravity);

// Whether the reading is far enough from upright to show the pose; a shake, which is no pose,
// never is.
bool shows_pose(Vec3 gravity);

// Two small pictures in the screen's lower left corner: the phone seen from the side, the
// player on the left (the pitch), and seen from the front (the roll); its top edge is marked.
void draw_pose_indicator(Renderer& renderer, const PhoneTurn& turn);

// The largest font size at which the key table fits the screen. The search lays out every row
// at each size it tries, so a caller drawing the table frame after frame keeps the answer.
float key_table_font_size(Renderer& renderer);
// The key table over the whole screen, in that font size.
void draw_key_table(Renderer& renderer, float font_size);

}  // namespace wz
