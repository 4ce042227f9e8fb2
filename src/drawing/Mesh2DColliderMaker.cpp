/*
 * Derives collider outlines from a triangle mesh. An edge that occurs once among the triangles
 * lies on the border, while a shared one lies inside. The border edges are chained end to start,
 * their start points form an outline, and points on a straight run are dropped.
 * CreatePolygon2DColliderPoints applies this to the components that Start looks up, and returns
 * without a change when one is absent or the mesh has no vertices.
 */
#include "drawing/Mesh2DColliderMaker.h"

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace drawing {

namespace {

using engine::Vec2;
using Edge2D = Mesh2DColliderMaker::Edge2D;

constexpr float kSamePoint = 0.00001f;

bool SamePoint(Vec2 p, Vec2 q) { return (p - q).Length() < kSamePoint; }

size_t PointHash(Vec2 p) {
    size_t h = std::hash<float>{}(p.x);
    return h ^ (std::hash<float>{}(p.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Only an exact zero, give or take a few of the smallest floats.
bool OnOneLine(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (2,0) gives 0, while (0,0), (2,0),
    // (2,2) gives 4.
    float turn = c.x * (a.y - b.y) + a.x * (b.y - c.y) + b.x * (c.y - a.y);
    return std::fabs(turn) < 8 * std::numeric_limits<float>::denorm_min();
}

// Outer edges chained into closed paths, growing a path at both ends until nothing fits.
std::vector<std::vector<Edge2D>> ChainPaths(std::vector<Edge2D> edges) {
    std::vector<std::vector<Edge2D>> paths;
    while (!edges.empty()) {
        paths.push_back({edges.front()});
        edges.erase(edges.begin());
        std::vector<Edge2D>& path = paths.back();
        bool took = true;
        while (took) {
            took = false;
            for (size_t i = 0; i < edges.size();) {
                // Only an end meeting a start joins, so the edges must run the same way round;
                // triangles with one common winding provide this.
                if (SamePoint(edges[i].b, path.front().a)) {
                    path.insert(path.begin(), edges[i]);
                } else if (SamePoint(edges[i].a, path.back().b)) {
                    path.push_back(edges[i]);
                } else {
                    ++i;
                    continue;
                }
                // The index is not advanced, since after the erase it already stands at the next
                // edge. Setting took asks for another pass, because an edge skipped earlier may
                // fit the longer path.
                edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
                took = true;
            }
        }
    }
    return paths;
}

}  // namespace

bool Edge2D::operator==(const Edge2D& other) const {
    return (SamePoint(a, other.a) && SamePoint(b, other.b)) || (SamePoint(a, other.b) && SamePoint(b, other.a));
}

std::string Edge2D::ToString() const {
    std::ostringstream s;
    s << "[" << a.x << "," << a.y << "->" << b.x << "," << b.y << "]";
    return s.str();
}

// XOR gives an edge and its reverse the same hash, which is needed because operator== treats them
// as equal.
size_t Edge2D::Hash::operator()(const Edge2D& e) const { return PointHash(e.a) ^ PointHash(e.b); }

std::vector<Vec2> Mesh2DColliderMaker::RemoveStraightPoints(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    if (points.empty()) return kept;
    size_t n = points.size();
    kept.push_back(points[0]);
    size_t i = 0;
    // Here i is the last kept point: of (0,0), (1,0), (2,0), (2,2) the second is dropped and three
    // remain. The last point is tested against the first because the outline is closed; the first
    // is kept untested.
    for (size_t j = 1; j < n; ++j) {
        Vec2 after = j + 1 < n ? points[j + 1] : points[0];
        if (OnOneLine(points[i], points[j], after)) continue;
        kept.push_back(points[j]);
        i = j;
    }
    return kept;
}

// A square of two triangles gives six edges, the diagonal twice: order then holds five edges and
// outer the four sides.
std::vector<std::vector<Vec2>> Mesh2DColliderMaker::OutlinesOf(const engine::Mesh& mesh) {
    std::unordered_map<Edge2D, int, Edge2D::Hash> counts;
    std::vector<Edge2D> order;  // first sight of each edge, so paths come out the same each run
    const std::vector<int>& index = mesh.triangles;
    int vertexCount = static_cast<int>(mesh.vertices.size());
    bool badIndex = false;
    for (size_t t = 0; t + 2 < index.size(); t += 3) {
        int ia = index[t], ib = index[t + 1], ic = index[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
            badIndex = true;
            continue;
        }
        Vec2 a = mesh.vertices[ia], b = mesh.vertices[ib], c = mesh.vertices[ic];
        for (Edge2D e : {Edge2D{a, b}, Edge2D{b, c}, Edge2D{c, a}})
            if (++counts[e] == 1) order.push_back(e);
    }
    if (badIndex) engine::Log(engine::LogLevel::Warning, "mesh triangles refer to missing vertices; they were skipped");

    std::vector<Edge2D> outer;
    for (const Edge2D& e : order)
        if (counts[e] == 1) outer.push_back(e);

    std::vector<std::vector<Vec2>> outlines;
    for (const auto& path : ChainPaths(std::move(outer))) {
        std::vector<Vec2> points;
        for (const Edge2D& e : path) points.push_back(e.a);
        outlines.push_back(RemoveStraightPoints(points));
    }
    return outlines;
}

void Mesh2DColliderMaker::Start() {
    filter = GetComponent<engine::MeshRenderer>();
    polyCollider = GetComponent<engine::PolygonCollider2D>();
}

void Mesh2DColliderMaker::CreatePolygon2DColliderPoints() {
    if (!filter || filter->GetMesh().vertices.empty() || !polyCollider) return;
    auto outlines = OutlinesOf(filter->GetMesh());
    // Each outline becomes its own path, so separate pieces of a mesh, or the rim of a hole, stay
    // apart.
    polyCollider->SetPathCount(static_cast<int>(outlines.size()));
    for (size_t k = 0; k < outlines.size(); ++k) polyCollider->SetPath(static_cast<int>(k), std::move(outlines[k]));
}

}  // namespace drawing
