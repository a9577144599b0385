// Turns an image element into triangles (simple, nine-slice, filled), independent of any backend.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/render/renderer.h"

namespace wz {

// Nine-slice insets in the sprite's own pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// What the mesh needs to know about a sprite; a solid-colour image has none.
struct SpriteMetrics {
    Vec2 native_size{1, 1};
    SpriteBorder border;
};

// `uv` runs 0..1 over the picture with v up, like the local space.
struct MeshVertex {
    Vec2 pos;
    Vec2 uv;
};

struct ImageMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // triangles

    // Area covered in local units, for tests and for skipping empty draws.
    float area() const;
};

// The rect a picture actually occupies once preserve-aspect has fitted it into the element.
Rect fitted_image_rect(const ImageDraw& image, const SpriteMetrics* sprite);

// Builds the triangles for `image`. `sprite` is null for a solid colour.
// Sliced drawing wins over fill when both are set, as an element is one or the other.
ImageMesh build_image_mesh(const ImageDraw& image, const SpriteMetrics* sprite);

// Whether every triangle pair of the mesh is one of build_image_mesh's axis-aligned rectangles,
// which a back end may draw as plain rectangle copies instead of triangles.
bool is_rect_quads(const ImageMesh& mesh);

// A thin frame along `rect`, drawn where a sprite is missing so the gap is visible.
ImageMesh build_outline_mesh(Rect rect, float thickness);

}  // namespace wz
