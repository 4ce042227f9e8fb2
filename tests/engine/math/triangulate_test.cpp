/*
 * Checks Triangulate, which returns triples of indices into the outline it was given. Simple
 * outlines must give two triangles fewer than they have points, each counter-clockwise, with areas
 * that add up to the outline's own. Larger concave outlines are also checked for corners lying
 * inside a triangle. Degenerate and self-crossing input is held only to the number of triangles,
 * which also shows that the call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/math/Triangulate.h"

using namespace engine;

namespace {

// Positive for counter-clockwise corners. The coordinate differences are taken in float before
// widening, so sums of these areas are compared with a small tolerance.
double TriangleArea(const std::vector<Vec2>& p, const std::array<int, 3>& t) {
    Vec2 a = p[t[0]], b = p[t[1]], c = p[t[2]];
    return (double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) / 2;
}

std::vector<Vec2> Reversed(std::vector<Vec2> p) { return {p.rbegin(), p.rend()}; }

// A star with alternating radii: concave at every inner corner.
std::vector<Vec2> Star(int tips) {
    std::vector<Vec2> p;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even points lie on radius 1 and odd ones on 0.4. Star(12) has 24 points, 15 degrees
        // apart.
        float r = i % 2 ? 0.4f : 1.f, a = 3.14159265f * i / tips;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

struct SimpleOutline {
    const char* name;
    std::vector<Vec2> points;
};

class SimpleOutlines : public ::testing::TestWithParam<SimpleOutline> {};

TEST_P(SimpleOutlines, GivesNMinusTwoCounterClockwiseTrianglesCoveringTheArea) {
    // Each shape runs in both windings, and the triangles must come out counter-clockwise either
    // way.
    for (const auto& outline : {GetParam().points, Reversed(GetParam().points)}) {
        auto triangles = Triangulate(outline);
        ASSERT_EQ(triangles.size(), outline.size() - 2);
        double sum = 0;
        for (const auto& t : triangles) {
            // The indices are checked first because TriangleArea uses them without a range check.
            for (int i : t) ASSERT_TRUE(i >= 0 && i < static_cast<int>(outline.size()));
            double area = TriangleArea(outline, t);
            EXPECT_GT(area, 0) << "clockwise or flat triangle";
            sum += area;
        }
        EXPECT_NEAR(sum, std::fabs(SignedArea(outline)), 1e-5);
    }
}

// The name becomes part of the test's name, so each one must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Triangulate, SimpleOutlines,
    ::testing::Values(
        SimpleOutline{"triangle", {{0, 0}, {1, 0}, {0, 1}}}, SimpleOutline{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        SimpleOutline{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        SimpleOutline{"comb",
                      {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        SimpleOutline{"star", Star(12)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triangulate, SkipsRepeatedPointsAndKeepsIndicesIntoTheInput) {
    // Dropping repeated neighbours, and the last point that equals the first, leaves four of the
    // seven points and so 4 - 2 = 2 triangles. The areas are computed from the full list, which
    // works only if the indices still refer to it.
    std::vector<Vec2> outline{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};
    auto triangles = Triangulate(outline);
    EXPECT_EQ(triangles.size(), 2u);
    double sum = 0;
    for (const auto& t : triangles) sum += TriangleArea(outline, t);
    EXPECT_NEAR(sum, 1.0, 1e-6);
}

TEST(Triangulate, DegenerateOutlinesEndWithoutProperTriangles) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        size_t triangles;
    };
    // Only the count is compared. Four collinear points still give 4 - 2 = 2 triangles,
    // necessarily flat, while a NaN coordinate or fewer than three distinct points gives none.
    const Case cases[] = {
        {"two points", {{0, 0}, {1, 1}}, 0},
        {"all one point", {{2, 2}, {2, 2}, {2, 2}}, 0},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 2},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 2},
        {"not a number", {{0, 0}, {NAN, 0}, {1, 1}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Triangulate(c.points).size(), c.triangles) << c.name;
}

// Outlines of the size a player draws, dense and deeply concave: a wavy flower, and a thick
// zig-zag band (a comb of narrow teeth) whose corners crowd each other's triangles.
std::vector<Vec2> Flower(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        // The radius swings between 1.4 and 2.6 nine times round, which makes a hollow between
        // each two petals.
        double a = 2 * 3.14159265358979 * i / n, r = 2 + 0.6 * std::sin(9 * a);
        p.push_back({float(r * std::cos(a)), float(r * std::sin(a))});
    }
    return p;
}

// Each side has 2 * teeth + 1 points, so 400 teeth give 1602 points and 1600 triangles. The lower
// side runs left to right and the upper one back, which closes the band counter-clockwise.
std::vector<Vec2> ZigZagBand(int teeth) {
    std::vector<Vec2> upper, lower;
    for (int i = 0; i <= 2 * teeth; ++i) {
        float x = 0.05f * i, y = i % 2 ? 1.5f : 0.f;
        upper.push_back({x, y + 0.06f});
        lower.push_back({x, y - 0.06f});
    }
    std::vector<Vec2> p(lower.begin(), lower.end());
    p.insert(p.end(), upper.rbegin(), upper.rend());
    return p;
}

// Expects a, b, c counter-clockwise. A point on an edge or at a corner has a turn of about 0 and
// does not count, so callers need not leave out the triangle's own corners.
bool StrictlyInside(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    auto turn = [](Vec2 o, Vec2 u, Vec2 v) {
        return double(u.x - o.x) * (v.y - o.y) - double(u.y - o.y) * (v.x - o.x);
    };
    return turn(a, b, p) > 1e-9 && turn(b, c, p) > 1e-9 && turn(c, a, p) > 1e-9;
}

TEST(Triangulate, LargeConcaveOutlinesGetTrianglesWithNoCornerInside) {
    for (const auto& outline : {Flower(1000), ZigZagBand(400)}) {
        auto triangles = Triangulate(outline);
        ASSERT_EQ(triangles.size(), outline.size() - 2);
        double sum = 0;
        for (const auto& t : triangles) {
            // This must hold before the inside test, which would find no point inside a clockwise
            // triangle.
            ASSERT_GT(TriangleArea(outline, t), 0);
            sum += TriangleArea(outline, t);
            for (const Vec2& p : outline)
                ASSERT_FALSE(StrictlyInside(outline[t[0]], outline[t[1]], outline[t[2]], p))
                    << "a corner inside triangle " << t[0] << " " << t[1] << " " << t[2];
        }
        EXPECT_NEAR(sum, std::fabs(SignedArea(outline)), 1e-3);
    }
}

TEST(Triangulate, EndsOnScribbles) {
    // The fixed seed repeats the same scribbles on each run. Sixty random points cross each other
    // freely, yet 58 triangles are still expected.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    for (int round = 0; round < 20; ++round) {
        std::vector<Vec2> scribble;
        for (int i = 0; i < 60; ++i) scribble.push_back({coordinate(random), coordinate(random)});
        EXPECT_EQ(Triangulate(scribble).size(), scribble.size() - 2);
    }
}

}  // namespace
