/*
 * Cuts an outline into triangles, then grows each one by absorbing neighbours while the union
 * stays convex and within the corner limit. Pieces are rings of indices into the outline, and a
 * map from directed edge to piece finds neighbours: the edge a piece walks from u to v is walked
 * from v to u by the piece across it. The constructor fills both, and Run merges and copies out
 * the corners. The outline is only viewed, so it must outlive the merger.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/math/Triangulate.h"

namespace engine {

namespace {

// The inner cast stops a negative index from sign-extending over the other half. Edge 1 to 2 gives
// 0x100000002 and 2 to 1 gives 0x200000001, so the two directions stay apart.
uint64_t EdgeKey(int from, int to) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to);
}

class PieceMerger {
public:
    PieceMerger(std::span<const Vec2> outline, int maxVertices) : outline_(outline), maxVertices_(maxVertices) {
        float extent = 0;
        if (!outline.empty()) {
            auto [minX, maxX] =
                std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
            auto [minY, maxY] =
                std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
            extent = std::max(maxX->x - minX->x, maxY->y - minY->y);
        }
        // Turn returns twice an area, so the tolerance grows with the square of the size: an
        // outline 10 wide gets 1e-7.
        flat_ = 1e-9 * extent * extent;
        for (const auto& t : Triangulate(outline)) {
            int id = static_cast<int>(pieces_.size());
            pieces_.push_back({t[0], t[1], t[2]});
            // Neighbour lookup relies on the triangles sharing one winding, so a common edge
            // appears once in each direction.
            for (int i = 0; i < 3; ++i) owner_[EdgeKey(t[i], t[(i + 1) % 3])] = id;
        }
        alive_.assign(pieces_.size(), true);
    }

    std::vector<std::vector<Vec2>> Run() {
        // Absorbed pieces keep their slot and are only marked dead, so the ids stored in owner_
        // stay valid.
        for (int p = 0; p < static_cast<int>(pieces_.size()); ++p)
            while (alive_[p] && MergeOnce(p)) {}
        std::vector<std::vector<Vec2>> out;
        for (size_t p = 0; p < pieces_.size(); ++p) {
            if (!alive_[p]) continue;
            std::vector<Vec2> piece;
            for (int index : pieces_[p]) piece.push_back(outline_[index]);
            out.push_back(std::move(piece));
        }
        return out;
    }

private:
    // Twice the signed area of the triangle, positive for a left turn at b: (0,0), (1,0), (1,1)
    // gives 1.
    double Turn(int a, int b, int c) const {
        Vec2 pa = outline_[a], pb = outline_[b], pc = outline_[c];
        return (double(pb.x) - pa.x) * (double(pc.y) - pa.y) - (double(pb.y) - pa.y) * (double(pc.x) - pa.x);
    }

    // Joins piece p with one neighbour across a shared edge, if the union stays convex and small.
    bool MergeOnce(int p) {
        std::vector<int>& piece = pieces_[p];
        size_t n = piece.size();
        for (size_t i = 0; i < n; ++i) {
            int u = piece[i], v = piece[(i + 1) % n];
            auto found = owner_.find(EdgeKey(v, u));
            if (found == owner_.end()) continue;
            int q = found->second;
            if (q == p || !alive_[q]) continue;
            const std::vector<int>& other = pieces_[q];
            size_t m = other.size();
            // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 corners.
            if (n + m - 2 > static_cast<size_t>(maxVertices_)) continue;
            size_t j = 0;
            while (j < m && !(other[j] == v && other[(j + 1) % m] == u)) ++j;
            if (j == m) continue;

            // From v round this piece to u, then the neighbour's corners strictly between u and v.
            std::vector<int> ring;
            ring.reserve(n + m - 2);
            // With piece 0,1,2, shared edge 1 to 2 and neighbour 2,1,3 this gives 2,0,1 and then
            // 3: v is first and u is at n - 1.
            for (size_t k = 0; k < n; ++k) ring.push_back(piece[(i + 1 + k) % n]);
            for (size_t k = 2; k < m; ++k) ring.push_back(other[(j + k) % m]);
            size_t atU = n - 1;
            // Only the corners at u and v get a new angle, so testing these two keeps the whole
            // ring convex. Nearly straight ones pass.
            if (Turn(ring[atU - 1], ring[atU], ring[atU + 1]) < -flat_) continue;
            if (Turn(ring.back(), ring[0], ring[1]) < -flat_) continue;

            owner_.erase(EdgeKey(u, v));
            owner_.erase(EdgeKey(v, u));
            for (size_t k = 0; k < m; ++k) {
                int a = other[k], b = other[(k + 1) % m];
                // The neighbour's outer edges now lead to p, so later lookups don't end at the
                // dead q.
                if (a != v || b != u) owner_[EdgeKey(a, b)] = p;
            }
            alive_[q] = false;
            // This invalidates n and i, so the method returns and Run calls it again for the
            // larger piece.
            piece = std::move(ring);
            return true;
        }
        return false;
    }

    std::span<const Vec2> outline_;
    int maxVertices_;
    double flat_ = 0;
    std::vector<std::vector<int>> pieces_;
    std::vector<bool> alive_;
    std::unordered_map<uint64_t, int> owner_;  // directed edge -> piece holding it
};

}  // namespace

// A negative limit would become huge in MergeOnce's cast to size_t and lift the cap, hence the
// floor of one triangle.
std::vector<std::vector<Vec2>> DecomposeIntoConvexPieces(std::span<const Vec2> outline, int maxVertices) {
    return PieceMerger(outline, std::max(3, maxVertices)).Run();
}

}  // namespace engine
