#include "engine/math/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

// Twice the signed area of triangle (o, a, b): positive when it turns left.
double Turn(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The outline as a ring of distinct consecutive points, counter-clockwise, clipped ear by ear.
class EarClipper {
public:
    EarClipper(std::span<const Vec2> outline, std::vector<int> ring) : ring_(std::move(ring)) {
        int n = static_cast<int>(ring_.size());
        points_.reserve(n);
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (int index : ring_) {
            Point p{outline[index].x, outline[index].y};
            points_.push_back(p);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        double extent = std::max(maxX - minX, maxY - minY);
        // Turns below this count as straight: far above rounding, far below anything visible.
        flat_ = 1e-12 * extent * extent;
        prev_.resize(n);
        next_.resize(n);
        for (int k = 0; k < n; ++k) {
            prev_[k] = (k + n - 1) % n;
            next_[k] = (k + 1) % n;
        }
    }

    std::vector<std::array<int, 3>> Run() {
        std::vector<std::array<int, 3>> triangles;
        int remaining = static_cast<int>(ring_.size());
        triangles.reserve(remaining - 2);
        int k = 0;
        int tried = 0;
        while (remaining > 3) {
            if (!IsEar(k)) {
                k = next_[k];
                if (++tried < remaining) continue;
                // A whole lap without an ear: the outline crosses itself or is numerically
                // flat. Clip the least harmful corner so the loop always shrinks.
                k = FallbackCorner(k, remaining);
            }
            triangles.push_back(Emit(k));
            int before = prev_[k];
            Unlink(k);
            --remaining;
            k = before;
            tried = 0;
        }
        triangles.push_back(Emit(k));
        return triangles;
    }

private:
    double TurnAt(int k) const { return Turn(points_[prev_[k]], points_[k], points_[next_[k]]); }

    bool IsEar(int k) const {
        if (TurnAt(k) <= flat_) return false;
        Point a = points_[prev_[k]], b = points_[k], c = points_[next_[k]];
        for (int j = next_[next_[k]]; j != prev_[k]; j = next_[j]) {
            Point p = points_[j];
            if (p == a || p == b || p == c) continue;
            if (TurnAt(j) > flat_) continue;  // in a simple outline only reflex corners can intrude
            if (Turn(a, b, p) >= -flat_ && Turn(b, c, p) >= -flat_ && Turn(c, a, p) >= -flat_) return false;
        }
        return true;
    }

    // A straight corner first (its triangle has no area), else the most convex one.
    int FallbackCorner(int start, int remaining) const {
        int best = start;
        double bestTurn = -INFINITY;
        int k = start;
        for (int i = 0; i < remaining; ++i, k = next_[k]) {
            double turn = TurnAt(k);
            if (std::fabs(turn) <= flat_) return k;
            if (turn > bestTurn) bestTurn = turn, best = k;
        }
        return best;
    }

    std::array<int, 3> Emit(int k) const {
        int a = prev_[k], c = next_[k];
        if (TurnAt(k) < 0) std::swap(a, c);
        return {ring_[a], ring_[k], ring_[c]};
    }

    void Unlink(int k) {
        next_[prev_[k]] = next_[k];
        prev_[next_[k]] = prev_[k];
    }

    std::vector<int> ring_;  // outline indices
    std::vector<Point> points_;
    std::vector<int> prev_, next_;
    double flat_ = 0;
};

}  // namespace

double SignedArea(std::span<const Vec2> outline) {
    double twice = 0;
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<int> ring;
    ring.reserve(outline.size());
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) {
        if (!std::isfinite(outline[i].x) || !std::isfinite(outline[i].y)) return {};
        if (ring.empty() || outline[i] != outline[ring.back()]) ring.push_back(i);
    }
    while (ring.size() > 1 && outline[ring.back()] == outline[ring.front()]) ring.pop_back();
    if (ring.size() < 3) return {};

    std::vector<Vec2> kept;
    kept.reserve(ring.size());
    for (int index : ring) kept.push_back(outline[index]);
    if (SignedArea(kept) < 0) std::reverse(ring.begin(), ring.end());
    return EarClipper(outline, std::move(ring)).Run();
}

}  // namespace engine
