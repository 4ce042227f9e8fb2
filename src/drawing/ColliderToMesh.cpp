/*
 * Turns an outline into a textured mesh on the same object. StartColliderToMesh builds it at once
 * from the collider's first path; alternatively a caller takes the result of BuildFillMeshAside
 * and passes it to ShowFill, which both routes need to make the fill visible.
 */
#include "drawing/ColliderToMesh.h"

#include "engine/math/Triangulate.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Aside.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace drawing {

engine::Mesh ColliderToMesh::BuildFillMesh(std::span<const engine::Vec2> outline) {
    engine::Mesh mesh;
    mesh.vertices.assign(outline.begin(), outline.end());
    mesh.uv = mesh.vertices;
    // Triangles are flattened into one index list, three entries each, so a square gives two
    // triangles and six indices into the outline's points.
    for (const auto& triangle : engine::Triangulate(outline))
        mesh.triangles.insert(mesh.triangles.end(), triangle.begin(), triangle.end());
    return mesh;
}

std::future<engine::Mesh> ColliderToMesh::BuildFillMeshAside(std::vector<engine::Vec2> outline) {
    // The closure owns the moved outline, so the worker doesn't depend on the caller's vector
    // staying alive.
    return engine::platform::RunAside([outline = std::move(outline)] { return BuildFillMesh(outline); });
}

void ColliderToMesh::StartColliderToMesh(const engine::Texture& _mat) {
    auto* collider = GetComponent<engine::PolygonCollider2D>();
    if (!collider) {
        engine::Log(engine::LogLevel::Error, "Can't find PollygonCollider");
        return;
    }
    ShowFill(_mat, BuildFillMesh(collider->GetPath(0)));
}

void ColliderToMesh::ShowFill(const engine::Texture& _mat, engine::Mesh fill) {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // An existing renderer is reused, so filling again replaces its mesh instead of adding a
    // second renderer.
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(fill));
    // An empty texture leaves whatever the renderer already had.
    if (_mat) renderer->texture = _mat;
    // Under the outline, which covers the fill's edge.
    if (auto* line = GetComponent<engine::LineRenderer>()) renderer->sortingOrder = line->sortingOrder - 1;
}

}  // namespace drawing
