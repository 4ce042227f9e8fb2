/*
 * Pins down when a drawn stroke counts as crossing itself. There are two tests for a pair of
 * segments, a coarse one on bounding boxes and an exact one, and three checks over a whole stroke.
 * The live and closing checks are tried with the newest segment running over an early one, and
 * both start to answer at eleven segments. The sweep finds a crossing that the live check passed
 * at each length of the stroke.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drawing/StrokeGeometry.h"

using namespace drawing;

using drawing::myLine;
using engine::Vec2;
namespace geometry = drawing::StrokeGeometry;

namespace {

struct PairCase {
    const char* name;
    myLine a, b;
    bool expected;
};

TEST(StrokeGeometry, LiveTestIsAStrictBoxTestThatIgnoresSharedEndpoints) {
    // A shared endpoint gives false before the boxes matter, and boxes that merely touch do not
    // overlap. In the sixth pair the boxes share x 0.9 to 1 and y 0.1 to 0.2, so the answer is
    // true although the segments never meet.
    const PairCase cases[] = {
        {"shared start, running over each other", {{0, 0}, {2, 0.1f}}, {{0, 0}, {1, 0.05f}}, false},
        {"end meets start, folding back", {{0, 0}, {1, 1}}, {{1, 1}, {0.2f, 0.3f}}, false},
        {"end meets end", {{0, 0}, {1, 1}}, {{0, 1}, {1, 1}}, false},
        {"boxes touching at x", {{0, 0}, {1, 1}}, {{1, 0}, {2, 1}}, false},
        {"boxes touching at y", {{0, 0}, {1, 1}}, {{0, 1}, {1, 2}}, false},
        {"boxes overlapping, segments apart", {{0, 0}, {1, 1}}, {{0.9f, 0.1f}, {2, 0.2f}}, true},
        {"a plain crossing", {{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}, true},
    };
    for (const PairCase& c : cases) EXPECT_EQ(geometry::isLinesIntersect(c.a, c.b), c.expected) << c.name;
}

TEST(StrokeGeometry, ExactTestCountsEndsAndNeverParallels) {
    // Here t runs along the first segment and u along the second, and both ends, 0 and 1, count as
    // hits. Parallel segments have no single crossing point, so even overlapping collinear ones
    // give false.
    const PairCase cases[] = {
        {"crossing in the middle", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
        {"touching at an endpoint (t = 0)", {{1, 1}, {2, 0}}, {{0, 0}, {2, 2}}, true},
        {"ending on the other (u = 1)", {{0, 0}, {2, 0}}, {{1, 1}, {1, 0}}, true},
        {"shared endpoint", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, true},
        {"short of each other", {{0, 0}, {1, 0}}, {{2, 1}, {2, -1}}, false},
        {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, false},
        {"collinear and overlapping", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false},
    };
    for (const PairCase& c : cases) EXPECT_EQ(geometry::GetLineIntersection(c.a, c.b), c.expected) << c.name;
}

// A stroke that climbs gently to the right for `segments` - 1 segments, then whose newest
// segment comes back over the first one.
std::vector<Vec2> StrokeDoublingBack(int segments) {
    // For 11 segments the loop adds points 0 to 10, which is ten segments, and the last point
    // makes the eleventh. That point is the middle of the first segment, so the boxes of the two
    // overlap.
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) points.push_back({0.1f * i, 0.01f * i});
    points.push_back({0.05f, 0.005f});
    return points;
}

TEST(StrokeGeometry, LiveTestRefusesNothingBeforeElevenSegments) {
    for (int segments = 2; segments <= 10; ++segments)
        EXPECT_FALSE(geometry::isLineCollide(StrokeDoublingBack(segments), 10)) << segments << " segments";
    EXPECT_TRUE(geometry::isLineCollide(StrokeDoublingBack(11), 10));
}

// `segments` segments: a run along y = 0, a rise to (x, 1), then the newest segment straight
// down through segment k of the run, at x = 0.1 * k + 0.05.
std::vector<Vec2> CutThroughSegment(int segments, int k) {
    // With 11 segments and k = 5 the run has ten points, x = 0 to 0.9, and the cut goes down at x
    // = 0.55, between points 5 and 6. Segments count from 0, and the newest has index segments -
    // 1.
    std::vector<Vec2> points;
    for (int i = 0; i <= segments - 2; ++i) points.push_back({0.1f * i, 0});
    float x = 0.1f * k + 0.05f;
    points.push_back({x, 1});
    points.push_back({x, -1});
    return points;
}

TEST(StrokeGeometry, ClosingTestFirstComparesSegmentFiveAtElevenSegments) {
    // Ten segments: nothing is compared even across segment 5.
    EXPECT_FALSE(geometry::CutOffShapeLastTime(CutThroughSegment(10, 5), 5));
    // Eleven: the newest against segment 5 only.
    EXPECT_TRUE(geometry::CutOffShapeLastTime(CutThroughSegment(11, 5), 5));
    // The newest segment really crosses segment 4 at x = 0.45, but that pair is not compared at
    // this length.
    EXPECT_FALSE(geometry::CutOffShapeLastTime(CutThroughSegment(11, 4), 5));
}

TEST(StrokeGeometry, SweepFindsACurlTheLiveTestLetsThrough) {
    // Along y = 0, then a tight curl whose downstroke crosses segment 9.
    std::vector<Vec2> points;
    // Eleven points make segments 0 to 9, the last from x = 2.25 to 2.5. The downstroke at x = 2.3
    // is segment 14, only five after the one it crosses.
    for (int i = 0; i <= 10; ++i) points.push_back({0.25f * i, 0});
    for (Vec2 p : {Vec2{2.5f, 0.3f}, Vec2{2.5f, 0.6f}, Vec2{2.3f, 0.6f}, Vec2{2.3f, 0.2f}, Vec2{2.3f, -0.2f}})
        points.push_back(p);
    // Each prefix is tried in turn, as the stroke would grow while being drawn.
    for (size_t n = 2; n <= points.size(); ++n)
        EXPECT_FALSE(geometry::isLineCollide(std::span(points).first(n), 10)) << n << " points";
    EXPECT_TRUE(geometry::DoubleCheckAndOptimizeShape(points));
    points.pop_back();
    // Without its last point the stroke stops at (2.3, 0.2), above the run, so nothing crosses.
    EXPECT_FALSE(geometry::DoubleCheckAndOptimizeShape(points));
}

}  // namespace
