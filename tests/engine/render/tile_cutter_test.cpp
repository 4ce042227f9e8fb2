#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/TileCutter.h"

using namespace engine;

namespace {

float Area(std::span<const Vec2> p, std::span<const int> tris) {
    float sum = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        sum += std::abs(Vec2::Cross(p[tris[i + 1]] - p[tris[i]], p[tris[i + 2]] - p[tris[i]])) / 2;
    return sum;
}

}  // namespace

// UVs equal positions (one tile per world unit), as the fill of a drawn shape has them.
TEST(TileCutter, KeepsTheAreaAndEveryPieceWithinOneTile) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::vector<int> triangles;
    };
    const Case cases[] = {
        {"inside one tile", {{0.1f, 0.1f}, {0.9f, 0.2f}, {0.5f, 0.8f}}, {0, 1, 2}},
        {"across many tiles", {{-2.3f, -1.7f}, {3.1f, 0.4f}, {0.2f, 4.6f}}, {0, 1, 2}},
        {"edges on grid lines", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 1, 2, 0, 2, 3}},
        {"high in the level", {{0.5f, 58.2f}, {2.7f, 59.9f}, {-1.4f, 61.3f}}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        TiledMesh cut = CutAlongTiles(c.points, c.points, c.triangles);
        EXPECT_NEAR(Area(cut.positions, cut.triangles), Area(c.points, c.triangles), 1e-3) << c.name;
        for (size_t t = 0; t + 2 < cut.triangles.size(); t += 3) {
            // A piece is in one tile: its centroid's tile, and its UVs are the offsets in it.
            Vec2 centroid = (cut.positions[cut.triangles[t]] + cut.positions[cut.triangles[t + 1]] +
                             cut.positions[cut.triangles[t + 2]]) /
                            3;
            Vec2 tile{std::floor(centroid.x), std::floor(centroid.y)};
            for (int k = 0; k < 3; ++k) {
                int i = cut.triangles[t + k];
                Vec2 uv = cut.uvs[i];
                ASSERT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << c.name;
                EXPECT_NEAR(uv.x, cut.positions[i].x - tile.x, 1e-3) << c.name;
                EXPECT_NEAR(uv.y, cut.positions[i].y - tile.y, 1e-3) << c.name;
            }
        }
    }
}

TEST(TileCutter, BadInputIsSkippedOrBounded) {
    std::vector<Vec2> p = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_TRUE(CutAlongTiles(p, p, std::vector<int>{0, 1, 7}).triangles.empty()) << "index out of range";
    std::vector<Vec2> huge = {{0, 0}, {1, 0}, {0, 1}};
    std::vector<Vec2> uv = {{0, 0}, {1e5f, 0}, {0, 1e5f}};
    SetStderrLogging(false);
    TiledMesh cut = CutAlongTiles(huge, uv, std::vector<int>{0, 1, 2});
    SetStderrLogging(true);
    EXPECT_EQ(cut.triangles.size(), 3u) << "left whole, not cut into billions";
    // So far from 0 that a float plus one is itself: the walk over the tiles still ends.
    std::vector<Vec2> far = {{33554432.f, 0}, {33554436.f, 0}, {33554432.f, 1}};
    EXPECT_LE(CutAlongTiles(p, far, std::vector<int>{0, 1, 2}).triangles.size(), 3u * 64);
}
