// The grid-backed stroke tests give the answers of the plain scans they replace, on random
// strokes that curl over themselves, repeat points, share endpoints exactly, jump far (past the
// grid) and carry values that are not numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "drawing/LiveStroke.h"
#include "drawing/StrokeGeometry.h"

using namespace drawing;

using engine::Vec2;
namespace geometry = drawing::StrokeGeometry;

namespace {

// A wandering stroke: smooth turns, points snapped to 1/32 so that ends and points repeat
// exactly, now and then a long jump, a negative zero or a point that is not a number.
std::vector<Vec2> RandomStroke(unsigned seed, int n, bool oddValues) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Vec2> points;
    Vec2 p{0, 0};
    float heading = 0;
    for (int i = 0; i < n; ++i) {
        heading += (unit(random) - 0.5f) * 1.2f;
        float step = unit(random) < 0.02f ? 40 * unit(random) : 0.05f + 0.1f * unit(random);
        p += Vec2{std::cos(heading), std::sin(heading)} * step;
        Vec2 snapped{std::round(p.x * 32) / 32, std::round(p.y * 32) / 32};
        if (oddValues) {
            float pick = unit(random);
            if (pick < 0.01f)
                snapped = {std::numeric_limits<float>::quiet_NaN(), snapped.y};
            else if (pick < 0.02f)
                snapped = {-0.f, snapped.y};
            else if (pick < 0.03f)
                snapped = {std::numeric_limits<float>::infinity(), snapped.y};
        }
        points.push_back(snapped);
    }
    return points;
}

TEST(LiveStroke, AnswersAsThePlainLiveTestAndPointSearch) {
    int refused = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::vector<Vec2> offered = RandomStroke(seed, 600, seed % 4 == 0);
        drawing::LiveStroke live;
        std::vector<Vec2> stroke;
        for (Vec2 candidate : offered) {
            bool known = std::find(stroke.begin(), stroke.end(), candidate) != stroke.end();
            ASSERT_EQ(live.Contains(candidate), known) << "seed " << seed << " point " << stroke.size();
            if (known) continue;
            std::vector<Vec2> withCandidate = stroke;
            withCandidate.push_back(candidate);
            bool plain = geometry::isLineCollide(withCandidate, 10);
            ASSERT_EQ(live.CandidateCollides(stroke, candidate, 10), plain)
                << "seed " << seed << " point " << stroke.size();
            if (plain) {
                ++refused;
                continue;
            }
            stroke.push_back(candidate);
            live.Added(candidate);
        }
    }
    EXPECT_GT(refused, 40);  // the strokes do curl back
}

TEST(LiveStroke, ShortStrokesAndEveryLeftOutCountAgree) {
    std::vector<Vec2> stroke = RandomStroke(7, 40, false);
    for (int max : {0, 1, 5, 10, 39, 40})
        for (size_t n = 0; n <= stroke.size(); ++n) {
            drawing::LiveStroke live;
            std::span<const Vec2> prefix = std::span(stroke).first(n);
            std::vector<Vec2> withCandidate(prefix.begin(), prefix.end());
            withCandidate.push_back({0.5f, 0.5f});
            EXPECT_EQ(live.CandidateCollides(prefix, {0.5f, 0.5f}, max), geometry::isLineCollide(withCandidate, max))
                << "max " << max << ", " << n << " points";
        }
}

// The sweep as it was first written: the closing test on every prefix.
bool PlainSweep(std::span<const Vec2> points) {
    for (size_t n = 1; n <= points.size(); ++n)
        if (geometry::CutOffShapeLastTime(points.first(n), 5)) return true;
    return false;
}

TEST(StrokeGeometry, SweepAnswersAsThePlainSweepOnEveryPrefix) {
    int crossed = 0, clean = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::vector<Vec2> stroke = RandomStroke(seed, 250, seed % 3 == 0);
        for (size_t n = 0; n <= stroke.size(); ++n) {
            std::span<const Vec2> prefix = std::span(stroke).first(n);
            bool plain = PlainSweep(prefix);
            ASSERT_EQ(geometry::DoubleCheckAndOptimizeShape(prefix), plain)
                << "seed " << seed << ", " << n << " points";
            (plain ? crossed : clean)++;
        }
    }
    EXPECT_GT(crossed, 0);
    EXPECT_GT(clean, 0);
}

}  // namespace
