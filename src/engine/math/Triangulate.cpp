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
        clipped_.assign(n, false);
        // About one point a cell, so an ear test looks only at the points near its triangle.
        columns_ = rows_ = std::max(1, static_cast<int>(std::sqrt(double(n))));
        originX_ = minX, originY_ = minY;
        cellWidth_ = (maxX - minX) / columns_, cellHeight_ = (maxY - minY) / rows_;
        slack_ = 1e-6 * extent;
        cells_.resize(static_cast<size_t>(columns_) * rows_);
        for (int k = 0; k < n; ++k) cells_[Cell(Column(points_[k].x), Row(points_[k].y))].push_back(k);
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

    // No other corner left in the ring lies in the triangle of k and its neighbours (within the
    // flatness tolerance). Only the grid cells under the triangle are searched: a point passing
    // the tolerant test lies within 2 * flat / turn of the triangle's size beyond its bounds.
    bool IsEar(int k) const {
        const double turn = TurnAt(k);
        if (turn <= flat_) return false;
        const int ia = prev_[k], ic = next_[k];
        Point a = points_[ia], b = points_[k], c = points_[ic];
        const double lowX = std::min({a.x, b.x, c.x}), highX = std::max({a.x, b.x, c.x});
        const double lowY = std::min({a.y, b.y, c.y}), highY = std::max({a.y, b.y, c.y});
        const double margin = 3 * (flat_ / turn) * std::max(highX - lowX, highY - lowY) + slack_;
        const int c0 = Column(lowX - margin), c1 = Column(highX + margin);
        const int r0 = Row(lowY - margin), r1 = Row(highY + margin);
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column)
                for (int j : cells_[Cell(column, row)]) {
                    if (clipped_[j] || j == ia || j == k || j == ic) continue;
                    Point p = points_[j];
                    if (p == a || p == b || p == c) continue;
                    if (TurnAt(j) > flat_) continue;  // in a simple outline only reflex corners can intrude
                    if (Turn(a, b, p) >= -flat_ && Turn(b, c, p) >= -flat_ && Turn(c, a, p) >= -flat_) return false;
                }
        return true;
    }

    int Column(double x) const { return Slot(x - originX_, cellWidth_, columns_); }
    int Row(double y) const { return Slot(y - originY_, cellHeight_, rows_); }
    static int Slot(double offset, double size, int count) {
        return size > 0 ? static_cast<int>(std::clamp(std::floor(offset / size), 0.0, double(count - 1))) : 0;
    }
    size_t Cell(int column, int row) const { return static_cast<size_t>(row) * columns_ + column; }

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
        clipped_[k] = true;
    }

    std::vector<int> ring_;  // outline indices
    std::vector<Point> points_;
    std::vector<int> prev_, next_;
    std::vector<bool> clipped_;
    double flat_ = 0;
    // A uniform grid over the outline's bounds: the ring positions of the points in each cell.
    std::vector<std::vector<int>> cells_;
    int columns_ = 1, rows_ = 1;
    double originX_ = 0, originY_ = 0, cellWidth_ = 0, cellHeight_ = 0;
    double slack_ = 0;  // beyond rounding in the turn tests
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
