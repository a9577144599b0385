// Triangles for image elements: the maths is the same on every backend, so it lives here once.
#include "platform/render/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wz {
namespace {

// Chooses a mesh shape for an image: up to nine quads for a sliced sprite, otherwise one quad or a
// radial fan over the aspect-fitted rect. Vertices are shared through indices, and each quad takes
// four vertices and six indices in a fixed pattern. is_rect_quads tests for that same pattern, so
// add_quad and it must change together.
constexpr float kFullTurnDeg = 360;
constexpr float kQuarterTurnDeg = 90;
// The rect's corners seen from its centre, in the unit square's angles.
constexpr std::array<float, 4> kCornerAnglesDeg = {45, 135, 225, 315};

// p0 and p1 are opposite corners, paired with uv0 and uv1. Indices are offset by the vertices
// already present, so calls can append to one mesh.
void add_quad(ImageMesh& mesh, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
    int base = int(mesh.vertices.size());
    mesh.vertices.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}});
    mesh.vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
    mesh.vertices.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}});
    mesh.vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// Where the ray from the centre at `deg` leaves the unit square [-1, 1]^2.
Vec2 square_edge_point(float deg) {
    float rad = deg * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    // Dividing by the larger component puts it at exactly 1 or -1: 0 degrees gives (1, 0) and 45
    // degrees gives (1, 1). It cannot be zero, as sine and cosine never vanish together.
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

float wrap_turn(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(deg, kFullTurnDeg);
    return r < 0 ? r + kFullTurnDeg : r;
}

void build_radial(ImageMesh& mesh, Rect r, const ImageDraw& image, float amount) {
    // Origin 0 gives 270 degrees, the bottom; 1, 2 and 3 give 0, 90 and 180: right, top and left.
    float start = wrap_turn(-kQuarterTurnDeg + image.fill_origin * kQuarterTurnDeg);
    float sweep = amount * kFullTurnDeg;
    // y is up, so a clockwise sweep turns towards smaller angles.
    float dir = image.fill_clockwise ? -1.f : 1.f;
    // The rim needs a vertex at the start, at each corner passed and at the end, or the fan would
    // cut corners off. Half a clockwise turn from the bottom passes the corners at 45 and 135,
    // giving offsets 0, 45, 135, 180.
    std::vector<float> offsets = {0};
    for (float corner : kCornerAnglesDeg) {
        float off = wrap_turn(dir > 0 ? corner - start : start - corner);
        // Strict bounds keep a corner lying exactly on the sweep's end from being added twice.
        if (off > 0 && off < sweep) offsets.push_back(off);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);

    Vec2 half{r.w / 2, r.h / 2};
    Vec2 centre = r.center();
    auto vertex = [&](Vec2 unit) {
        return MeshVertex{centre + unit * half, {(unit.x + 1) / 2, (unit.y + 1) / 2}};
    };
    mesh.vertices.push_back(vertex({0, 0}));
    for (float off : offsets) mesh.vertices.push_back(vertex(square_edge_point(start + dir * off)));
    // Vertex 0 is the centre. A full sweep has six rim vertices, the first and last at the same
    // place, and so five triangles.
    for (int i = 1; i + 1 < int(mesh.vertices.size()); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
}

void build_sliced(ImageMesh& mesh, Rect r, const SpriteMetrics& sprite) {
    const SpriteBorder& b = sprite.border;
    float left = b.left, right = b.right, bottom = b.bottom, top = b.top;
    // A rect narrower than its two borders squeezes them in proportion, never inverts them.
    if (left + right > r.w && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column vanishes.
        float k = r.w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.h && bottom + top > 0) {
        float k = r.h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    Vec2 n = sprite.native_size;
    std::array<float, 4> xs = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    std::array<float, 4> ys = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
    // Texture cuts use the unsqueezed borders, so a squeezed corner still shows its whole piece of
    // the picture.
    std::array<float, 4> us = {0, b.left / n.x, 1 - b.right / n.x, 1};
    std::array<float, 4> vs = {0, b.bottom / n.y, 1 - b.top / n.y, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, such as those of a zero border or a squeezed-out middle.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            add_quad(mesh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                     {us[i + 1], vs[j + 1]});
        }
    }
}

}  // namespace

float ImageMesh::area() const {
    float total = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[indices[i]].pos, b = vertices[indices[i + 1]].pos,
             c = vertices[indices[i + 2]].pos;
        // Half the absolute cross product, so winding does not matter; overlapping triangles count
        // twice.
        total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

Rect fitted_image_rect(const ImageDraw& image, const SpriteMetrics* sprite) {
    Rect r = image.local_rect;
    if (!image.preserve_aspect || !sprite || sprite->native_size.x <= 0 ||
        sprite->native_size.y <= 0 || r.w <= 0 || r.h <= 0) {
        return r;
    }
    float sprite_ratio = sprite->native_size.x / sprite->native_size.y;
    float rect_ratio = r.w / r.h;
    // A square sprite in a 200 by 100 rect becomes 100 wide, and a pivot of 0.5 puts 50 of the
    // spare width on each side.
    if (rect_ratio > sprite_ratio) {
        float w = r.h * sprite_ratio;
        r.x += (r.w - w) * image.pivot.x;
        r.w = w;
    } else {
        float h = r.w / sprite_ratio;
        r.y += (r.h - h) * image.pivot.y;
        r.h = h;
    }
    return r;
}

ImageMesh build_image_mesh(const ImageDraw& image, const SpriteMetrics* sprite) {
    ImageMesh mesh;
    if (image.local_rect.w == 0 || image.local_rect.h == 0) return mesh;
    // Slicing uses the element's full rect and ignores preserve_aspect. A sliced image without a
    // sprite or borders falls through to the fill methods.
    if (image.sliced && sprite && !sprite->border.empty()) {
        build_sliced(mesh, image.local_rect, *sprite);
        return mesh;
    }
    Rect r = fitted_image_rect(image, sprite);
    float amount = std::clamp(image.fill_amount, 0.f, 1.f);
    switch (image.fill_method) {
        case FillMethod::None:
            add_quad(mesh, {r.x, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {1, 1});
            break;
        case FillMethod::Horizontal:
            if (amount <= 0) break;
            // The texture is cropped by the same fraction as the rect, so the picture is revealed,
            // not squashed: 0.25 from the right draws u from 0.75 to 1.
            if (image.fill_origin == kFillOriginRight) {
                add_quad(mesh, {r.x + r.w * (1 - amount), r.y}, {r.x + r.w, r.y + r.h},
                         {1 - amount, 0}, {1, 1});
            } else {
                add_quad(mesh, {r.x, r.y}, {r.x + r.w * amount, r.y + r.h}, {0, 0}, {amount, 1});
            }
            break;
        case FillMethod::Vertical:
            if (amount <= 0) break;
            if (image.fill_origin == kFillOriginTop) {
                add_quad(mesh, {r.x, r.y + r.h * (1 - amount)}, {r.x + r.w, r.y + r.h},
                         {0, 1 - amount}, {1, 1});
            } else {
                add_quad(mesh, {r.x, r.y}, {r.x + r.w, r.y + r.h * amount}, {0, 0}, {1, amount});
            }
            break;
        case FillMethod::Radial360:
            if (amount <= 0) break;
            build_radial(mesh, r, image, amount);
            break;
    }
    return mesh;
}

ImageMesh build_outline_mesh(Rect r, float t) {
    ImageMesh mesh;
    // Half the shorter side is the limit, so opposite strips meet at most and never cross.
    t = std::min({t, r.w / 2, r.h / 2});
    add_quad(mesh, {r.x, r.y}, {r.x + r.w, r.y + t}, {0, 0}, {1, 0});
    add_quad(mesh, {r.x, r.y + r.h - t}, {r.x + r.w, r.y + r.h}, {0, 1}, {1, 1});
    // The side strips run between the bottom and top ones, so a translucent frame does not blend
    // twice at its corners.
    add_quad(mesh, {r.x, r.y + t}, {r.x + t, r.y + r.h - t}, {0, 0}, {0, 1});
    add_quad(mesh, {r.x + r.w - t, r.y + t}, {r.x + r.w, r.y + r.h - t}, {1, 0}, {1, 1});
    return mesh;
}

bool is_rect_quads(const ImageMesh& mesh) {
    // An empty mesh passes, having no quad to fail.
    if (mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6)
        return false;
    static constexpr int kQuadPattern[6] = {0, 1, 2, 0, 2, 3};
    for (size_t q = 0; q < mesh.vertices.size() / 4; ++q) {
        for (size_t i = 0; i < 6; ++i)
            if (mesh.indices[q * 6 + i] != int(q * 4) + kQuadPattern[i]) return false;
        const MeshVertex* v = &mesh.vertices[q * 4];
        // Indices alone do not settle it: a radial fan that passes one corner also has four
        // vertices in this index pattern.
        if (v[0].pos.y != v[1].pos.y || v[1].pos.x != v[2].pos.x || v[2].pos.y != v[3].pos.y ||
            v[3].pos.x != v[0].pos.x)
            return false;
    }
    return true;
}

}  // namespace wz
