// Image triangles: fills cover what they claim, sweep the right way, and slices keep corners.
#include "platform/render/image_mesh.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

// Measures the triangles that build_image_mesh makes from an ImageDraw: their area, centroid,
// extreme positions, texture coordinates and index pattern. Most cases take their draw from
// filled(), on one 100 x 100 rect centred on the origin, so an area is a simple share of 10,000
// and the signs of a position name its quadrant. The sliced and aspect cases set up their own draw
// and pass sprite metrics; a null sprite stands for a picture without any. Nothing is drawn, so
// the cases need no renderer.
constexpr Rect kSquare{-50, -50, 100, 100};

// `origin` is a plain int because its meaning depends on the method: pass a kFillOrigin constant
// for the straight fills and a kRadialOrigin one for the radial fill.
ImageDraw filled(FillMethod method, float amount, int origin = 0, bool clockwise = true) {
    ImageDraw d;
    d.local_rect = kSquare;
    d.fill_method = method;
    d.fill_amount = amount;
    d.fill_origin = origin;
    d.fill_clockwise = clockwise;
    return d;
}

// Averages the triangles' centres weighted by area, so the way a shape is cut into triangles does
// not move the result. Overlapping triangles would count twice. A mesh with no area gives Vec2{}
// instead of a division by zero.
Vec2 centroid(const ImageMesh& mesh) {
    Vec2 sum;
    float area = 0;
    // The size is unsigned: `size() - 2` would wrap round on an empty mesh, so the 2 is added to
    // the index instead.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.vertices[mesh.indices[i]].pos, b = mesh.vertices[mesh.indices[i + 1]].pos,
             c = mesh.vertices[mesh.indices[i + 2]].pos;
        // Half the cross product of two sides; fabs makes the result the same for either winding.
        float t = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        sum += (a + b + c) * (t / 3);
        area += t;
    }
    return area > 0 ? sum / area : Vec2{};
}

struct CoverageCase {
    FillMethod method;
    float amount;
    // A share of the whole rect, which need not equal the amount: None ignores its 0.3 and fills
    // everything, and an amount of 1.5 is held to 1.
    float expected_fraction;
};

class FillCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(FillCoverage, CoversTheFilledShareOfTheRect) {
    const CoverageCase& c = GetParam();
    ImageMesh mesh = build_image_mesh(filled(c.method, c.amount), nullptr);
    // The rect's area is 10,000, so the tolerance of 1e-4 allows an error of one square unit.
    EXPECT_NEAR(mesh.area() / (kSquare.w * kSquare.h), c.expected_fraction, 1e-4);
}

// Radial amounts at eighths land on the square's corners and edge middles, where the swept
// share of the area equals the amount.
INSTANTIATE_TEST_SUITE_P(ImageMesh, FillCoverage,
                         testing::Values(CoverageCase{FillMethod::None, 0.3f, 1},
                                         CoverageCase{FillMethod::Horizontal, 0.5f, 0.5f},
                                         CoverageCase{FillMethod::Horizontal, 0, 0},
                                         CoverageCase{FillMethod::Horizontal, 1.5f, 1},
                                         CoverageCase{FillMethod::Vertical, 0.25f, 0.25f},
                                         CoverageCase{FillMethod::Radial360, 0.125f, 0.125f},
                                         CoverageCase{FillMethod::Radial360, 0.5f, 0.5f},
                                         CoverageCase{FillMethod::Radial360, 0.625f, 0.625f},
                                         CoverageCase{FillMethod::Radial360, 1, 1},
                                         CoverageCase{FillMethod::Radial360, 0, 0}));

struct SweepCase {
    int origin;
    bool clockwise;
    Vec2 quadrant;  // signs of the quarter-fill's centroid
};

class RadialSweep : public testing::TestWithParam<SweepCase> {};

TEST_P(RadialSweep, QuarterFillLandsInTheQuadrantTheSweepEntersFirst) {
    const SweepCase& c = GetParam();
    // A quarter sweep from an edge's middle ends at the next edge's middle and covers exactly one
    // quadrant. From the bottom clockwise that is x and y from -50 to 0, with its centroid at
    // (-25, -25).
    Vec2 g = centroid(
        build_image_mesh(filled(FillMethod::Radial360, 0.25f, c.origin, c.clockwise), nullptr));
    // Multiplying by the expected sign turns both directions into one check: -25 * -1 = 25 passes,
    // while a centroid on the wrong side or on the axis fails.
    EXPECT_GT(g.x * c.quadrant.x, 0) << "centroid " << g.x << "," << g.y;
    EXPECT_GT(g.y * c.quadrant.y, 0) << "centroid " << g.x << "," << g.y;
}

// y is up: clockwise from the bottom edge goes left first, as on a clock face.
INSTANTIATE_TEST_SUITE_P(ImageMesh, RadialSweep,
                         testing::Values(SweepCase{kRadialOriginBottom, true, {-1, -1}},
                                         SweepCase{kRadialOriginBottom, false, {1, -1}},
                                         SweepCase{kRadialOriginRight, true, {1, -1}},
                                         SweepCase{kRadialOriginTop, true, {1, 1}},
                                         SweepCase{kRadialOriginLeft, false, {-1, -1}}));

TEST(ImageMesh, FillFromTheFarEdgeTakesTheMatchingPartOfThePicture) {
    // 30% from the right keeps x from 20 to 50, so the left edge is -50 + 70 = 20 and its u is
    // 0.7. A fill that moved the rect but not the texture would start at u = 0.
    ImageMesh h = build_image_mesh(filled(FillMethod::Horizontal, 0.3f, kFillOriginRight), nullptr);
    ASSERT_EQ(h.vertices.size(), 4u);
    float min_x = 1e9f, min_u = 1e9f;
    for (const MeshVertex& v : h.vertices) {
        min_x = std::min(min_x, v.pos.x);
        min_u = std::min(min_u, v.uv.x);
    }
    EXPECT_NEAR(min_x, kSquare.x + 70, 1e-4);
    EXPECT_NEAR(min_u, 0.7f, 1e-5);

    ImageMesh v = build_image_mesh(filled(FillMethod::Vertical, 0.3f, kFillOriginTop), nullptr);
    float min_y = 1e9f;
    for (const MeshVertex& m : v.vertices) min_y = std::min(min_y, m.pos.y);
    EXPECT_NEAR(min_y, kSquare.y + 70, 1e-4);
}

TEST(ImageMesh, RadialTexturePositionsFollowTheGeometry) {
    // 0.7 of a turn is 5.6 eighths, so the sweep ends between a corner and an edge middle and the
    // mesh needs a vertex cut into an edge. Its uv must still be linear in its position.
    ImageMesh mesh = build_image_mesh(filled(FillMethod::Radial360, 0.7f), nullptr);
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(v.uv.x, (v.pos.x - kSquare.x) / kSquare.w, 1e-5);
        EXPECT_NEAR(v.uv.y, (v.pos.y - kSquare.y) / kSquare.h, 1e-5);
    }
}

TEST(ImageMesh, SlicedKeepsCornersAndSqueezesBordersOnlyWhenTooSmall) {
    SpriteMetrics sprite{{96, 96}, {32, 32, 32, 32}};
    ImageDraw d;
    d.sliced = true;
    d.local_rect = {0, 0, 400, 100};
    ImageMesh wide = build_image_mesh(d, &sprite);
    // Three columns by three rows make nine quads of two triangles, 54 indices.
    EXPECT_EQ(wide.indices.size(), 9u * 6);
    EXPECT_NEAR(wide.area(), 400 * 100, 1e-2);
    bool has_inner_line = false;
    for (const MeshVertex& v : wide.vertices) {
        // The left border keeps its 32 units, so the line at x = 32 samples 32/96 of the picture;
        // plain stretching would sample 32/400 there. The flag keeps the loop from passing when no
        // vertex lies on that line.
        if (std::fabs(v.pos.x - 32) < 1e-4) {
            has_inner_line = true;
            EXPECT_NEAR(v.uv.x, 32.f / 96, 1e-5);
        }
    }
    EXPECT_TRUE(has_inner_line);

    // The side borders need 64 units and get 40, so they have to shrink: no vertex may leave the
    // rect, and the area must still be the full 4,000.
    d.local_rect = {0, 0, 40, 100};  // narrower than both side borders
    ImageMesh narrow = build_image_mesh(d, &sprite);
    for (const MeshVertex& v : narrow.vertices) {
        EXPECT_GE(v.pos.x, 0);
        EXPECT_LE(v.pos.x, 40);
    }
    EXPECT_NEAR(narrow.area(), 40 * 100, 1e-2);
}

TEST(ImageMesh, PreserveAspectFitsThePictureAndPlacesItByPivot) {
    SpriteMetrics square{{160, 160}, {}};
    ImageDraw d;
    d.preserve_aspect = true;
    d.local_rect = {0, 0, 300, 100};
    d.pivot = {0, 0.5f};
    // The 160 x 160 picture scales by the smaller ratio, 100/160, to 100 x 100. That leaves 200
    // units of width, which the pivot shares out: x is 0 at pivot 0 and 100 at pivot 0.5. In the
    // tall rect the spare 200 is height, and pivot y = 1 puts all of it below.
    EXPECT_EQ(fitted_image_rect(d, &square), (Rect{0, 0, 100, 100}));
    d.pivot = {0.5f, 0.5f};
    EXPECT_EQ(fitted_image_rect(d, &square), (Rect{100, 0, 100, 100}));
    d.local_rect = {0, 0, 100, 300};
    d.pivot = {0.5f, 1};
    EXPECT_EQ(fitted_image_rect(d, &square), (Rect{0, 200, 100, 100}));
    // A solid colour has no aspect to keep.
    EXPECT_EQ(fitted_image_rect(d, nullptr), d.local_rect);
}

TEST(ImageMesh, EmptyRectMakesNoTriangles) {
    ImageDraw d;
    d.local_rect = {10, 10, 0, 50};
    EXPECT_TRUE(build_image_mesh(d, nullptr).indices.empty());
}


// Back ends copy rectangle meshes as plain blits, so a mesh that is not one (a radial fill, a
// quad whose triangles were reordered) must never pass for one.
TEST(ImageMesh, RectQuadsAreTheMeshesMadeOfUprightRectangles) {
    SpriteMetrics bordered{{64, 64}, {8, 8, 8, 8}};
    ImageDraw sliced;
    sliced.local_rect = kSquare;
    sliced.sliced = true;
    EXPECT_TRUE(is_rect_quads(build_image_mesh(filled(FillMethod::None, 1), nullptr)));
    EXPECT_TRUE(is_rect_quads(build_image_mesh(filled(FillMethod::Horizontal, 0.4f), nullptr)));
    EXPECT_TRUE(is_rect_quads(build_image_mesh(sliced, &bordered)));
    EXPECT_TRUE(is_rect_quads(build_outline_mesh(kSquare, 4)));
    EXPECT_FALSE(is_rect_quads(build_image_mesh(filled(FillMethod::Radial360, 0.3f), nullptr)));
    ImageMesh swapped = build_image_mesh(filled(FillMethod::None, 1), nullptr);
    ASSERT_EQ(swapped.indices.size(), 6u);
    // Reverses the winding of the first triangle. The mesh still covers the same square, so only a
    // check of the index order can tell it apart.
    std::swap(swapped.indices[1], swapped.indices[2]);
    EXPECT_FALSE(is_rect_quads(swapped));
}

}  // namespace
}  // namespace wz
