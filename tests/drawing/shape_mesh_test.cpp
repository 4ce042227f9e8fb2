/*
 * Checks the two ways between outlines and meshes: BuildFillMesh turns an outline into triangles,
 * and OutlinesOf turns a triangle list back into closed paths. Apart from the single-triangle
 * case, the mesh checks look at counts and areas instead of exact indices or starting corners, so
 * a different but equally good split still passes. RemoveStraightPoints is held to exact points in
 * exact order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/ColliderToMesh.h"
#include "drawing/Mesh2DColliderMaker.h"
#include "engine/math/Triangulate.h"

using namespace drawing;

using engine::Vec2;

namespace {

// The argument t is an offset into mesh.triangles, not a triangle number, so callers step it by 3.
// The result is positive for counter-clockwise corners, and widening to double before subtracting
// keeps the sum close enough for the 1e-9 comparison.
double TriangleArea(const engine::Mesh& mesh, size_t t) {
    Vec2 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
         c = mesh.vertices[mesh.triangles[t + 2]];
    return 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
}

TEST(ColliderToMesh, ThreePointsMakeOneTriangleWithUvsAtThePositions) {
    std::vector<Vec2> outline{{0.5f, 0.25f}, {2.75f, 0.5f}, {1, 3}};
    engine::Mesh mesh = ColliderToMesh::BuildFillMesh(outline);
    EXPECT_EQ(mesh.triangles.size(), 3u);
    EXPECT_EQ(mesh.vertices, outline);
    EXPECT_EQ(mesh.uv, outline);
}

TEST(ColliderToMesh, ConcaveOutlineInEitherWindingFillsExactlyItsArea) {
    // An arrow-like outline with three reflex corners.
    std::vector<Vec2> outline{{0, 0}, {4, 0}, {4, 3}, {3, 1}, {2, 3}, {1, 1}, {0, 3}, {0.5f, 1.5f}};
    for (bool reversed : {false, true}) {
        std::vector<Vec2> points = outline;
        if (reversed) std::reverse(points.begin(), points.end());
        engine::Mesh mesh = ColliderToMesh::BuildFillMesh(points);
        // Eight corners need 8 - 2 = 6 triangles, which is 18 indices, in either winding.
        ASSERT_EQ(mesh.triangles.size(), 3 * (points.size() - 2)) << (reversed ? "clockwise" : "counter-clockwise");
        double sum = 0;
        for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
            double area = TriangleArea(mesh, t);
            EXPECT_GT(area, 0) << "every triangle faces the viewer";
            sum += area;
        }
        // The outline's area is 7.25. The fabs makes that the reference for the reversed outline
        // too.
        EXPECT_NEAR(sum, std::fabs(engine::SignedArea(points)), 1e-9);
    }
}

engine::Mesh MeshOf(std::vector<Vec2> vertices, std::vector<int> triangles) {
    engine::Mesh mesh;
    mesh.vertices = std::move(vertices);
    mesh.triangles = std::move(triangles);
    return mesh;
}

TEST(Mesh2DColliderMaker, TwoTrianglesSharingAnEdgeMakeOneOutlineOfFourCorners) {
    // Edge 0-2 belongs to both triangles and so lies inside. The edges 0-1, 1-2, 2-3 and 3-0 are
    // used once each and form the outline.
    auto outlines = Mesh2DColliderMaker::OutlinesOf(MeshOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].size(), 4u);
    EXPECT_NEAR(std::fabs(engine::SignedArea(outlines[0])), 1, 1e-6);
}

TEST(Mesh2DColliderMaker, AMeshWithAHoleMakesTwoPaths) {
    // A square frame: outer corners 0-3, inner 4-7, eight triangles between them.
    std::vector<Vec2> v{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {1, 1}, {2, 1}, {2, 2}, {1, 2}};
    std::vector<int> t{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    auto outlines = Mesh2DColliderMaker::OutlinesOf(MeshOf(v, t));
    ASSERT_EQ(outlines.size(), 2u);
    std::vector<double> areas;
    for (const auto& o : outlines) areas.push_back(std::fabs(engine::SignedArea(o)));
    // The order of the paths is left open, so sorting puts the hole (1 x 1) before the outer
    // square (3 x 3 = 9).
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 1, 1e-6);
    EXPECT_NEAR(areas[1], 9, 1e-6);
}

TEST(Mesh2DColliderMaker, StraightPointsAreDroppedTheLastAgainstTheFirst) {
    struct Case {
        const char* name;
        std::vector<Vec2> points, kept;
    };
    const Case cases[] = {
        {"a point in the middle of an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}}, {{0, 0}, {2, 0}, {2, 2}}},
        {"the last point on the way back to the first", {{0, 0}, {2, 0}, {2, 2}, {1, 1}}, {{0, 0}, {2, 0}, {2, 2}}},
        {"no straight corner", {{0, 0}, {2, 0}, {1, 2}}, {{0, 0}, {2, 0}, {1, 2}}},
    };
    // The point list is treated as closed: (1, 1) goes because it lies between (2, 2) and the
    // first point (0, 0).
    for (const Case& c : cases) EXPECT_EQ(Mesh2DColliderMaker::RemoveStraightPoints(c.points), c.kept) << c.name;
}

}  // namespace
