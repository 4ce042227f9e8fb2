/*
 * Keeps the outlines as given in paths_ and, whenever they change, splits them all again into the
 * convex pieces_, so the two stay in step. Decompose then marks the shape changed. BuildShapes
 * does no splitting of its own: it maps the stored pieces into the body's frame.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeSet.h"
#include "engine/platform/Log.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0 || count == PathCount()) return;
    paths_.resize(static_cast<size_t>(count));
    Decompose();
}

// The reference points into paths_, so a later change to the paths can leave it dangling. An index
// out of range gives a shared empty path.
const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vec2> none;
    return index >= 0 && index < PathCount() ? paths_[static_cast<size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) {
        Log(LogLevel::Warning, "PolygonCollider2D on " + Name() + ": no path " + std::to_string(index));
        return;
    }
    // Growing may leave gaps: with 1 path, index 3 makes 4 paths, of which 1 and 2 are empty.
    // Decompose passes over those without a warning.
    if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    Decompose();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths_.assign(1, std::move(points));
    Decompose();
}

int PolygonCollider2D::TotalPointCount() const {
    int total = 0;
    for (const auto& path : paths_) total += static_cast<int>(path.size());
    return total;
}

void PolygonCollider2D::Decompose() {
    pieces_.clear();
    for (size_t i = 0; i < paths_.size(); ++i) {
        auto pieces = DecomposeIntoConvexPieces(paths_[i]);
        if (pieces.empty() && !paths_[i].empty())
            Log(LogLevel::Warning, "PolygonCollider2D on " + Name() + ": path " + std::to_string(i) +
                                       " has no area (fewer than 3 distinct points, or one is not a number)");
        for (auto& piece : pieces) pieces_.push_back(std::move(piece));
    }
    MarkShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine& localToBody, ShapeSet& out) const {
    for (const auto& piece : pieces_) {
        std::vector<Vec2> mapped;
        mapped.reserve(piece.size());
        // Offset is added before the mapping, so it is scaled and turned along with the outline.
        for (Vec2 p : piece) mapped.push_back(localToBody.Apply(p + Offset()));
        out.polygons.push_back(std::move(mapped));
    }
}

}  // namespace engine
