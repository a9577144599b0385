// The draw pass: every visible graphic of the scene tree, in tree order, with group opacity and
// rectangular masks applied.
#pragma once

namespace wz {

class GameObject;
class Renderer;
class Scene;

// Draws the scene's tree (not its templates) without beginning or ending a frame, so a front
// end can draw over it. Objects are visited depth first in sibling order, each object's own
// graphics before its children, so later siblings and children are on top. Inactive objects
// and disabled graphics are skipped; enabled canvas groups multiply the opacity of their
// subtree, and enabled rect masks clip theirs.
void draw_scene(Scene& scene, Renderer& renderer);

// The same for one subtree, as if it were the whole scene.
void draw_tree(GameObject& root, Renderer& renderer);

}  // namespace wz
