/*
 * Polls the input every frame to drop markers at the pointer, clear them or join them into a line.
 * The markers are kept nowhere but in the scene: clearing and joining both find them by tag, so a
 * marker prefab without that tag would be missed by both.
 */
#include "drawing/DrawLines.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"

namespace drawing {

void DrawLines::StartDraw(engine::Vec2 startPosition) {
    engine::GameObject* line = scene().Instantiate(lineGeneratorPrefab);
    _currentDrawObject = line;
    if (auto* renderer = line->GetComponentInChildren<engine::LineRenderer>()) {
        // Index 0 must exist before it is written; a prefab that brings its own points keeps the
        // rest.
        if (renderer->points.empty()) renderer->points.resize(1);
        renderer->points[0] = startPosition;
    }
}

void DrawLines::Update() {
    const auto* input = scene().System<engine::Input>();
    if (!input) return;
    if (input->PointerDown() && !_startDraw) {
        const engine::Camera* camera = engine::Camera::Main();
        // Without a main camera the input's own world position is used instead.
        engine::Vec2 at = camera ? camera->ScreenToWorld(input->PointerPosition()) : input->PointerWorldPosition();
        scene().Instantiate(linePointPrefab)->transform().SetPosition(at);
    }
    if (input->KeyDown(kClearKey))
        for (engine::GameObject* marker : scene().FindGameObjectsWithTag(kMarkerTag)) scene().Destroy(marker);
    if (input->KeyDown(kJoinKey)) JoinMarkers();
}

void DrawLines::JoinMarkers() {
    std::vector<engine::GameObject*> markers = scene().FindGameObjectsWithTag(kMarkerTag);
    // Checked before instantiating, so too few markers leave no empty line object behind.
    if (markers.size() < 2) {
        engine::Log(engine::LogLevel::Info, "Need 2 or more points to draw a line.");
        return;
    }
    engine::GameObject* line = scene().Instantiate(lineGeneratorPrefab);
    auto* renderer = line->GetComponentInChildren<engine::LineRenderer>();
    if (!renderer) return;
    // Points that came with the prefab are dropped, so the line runs through the markers alone, in
    // the order the tag search returns them.
    renderer->points.clear();
    // Positions are copied and the markers stay, so clearing them later leaves the line intact,
    // and joining again adds another line.
    for (engine::GameObject* marker : markers) renderer->points.push_back(marker->transform().Position());
}

}  // namespace drawing
