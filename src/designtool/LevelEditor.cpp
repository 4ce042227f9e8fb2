/*
 * Turns one frame of mouse and key input into changes to the level's objects. Edit converts the
 * pointer to level space, lets ObjectAt choose what a press picks, then moves, turns or destroys
 * it. Add picks the object it makes, so the same keys work on it at once. The pick outlives the
 * drag, while the grab offset matters only until the pointer is released.
 */
#include "designtool/LevelEditor.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "loader/LevelKinds.h"
#include "loader/LevelManager.h"

namespace designtool {

namespace {
// The object of the level that `part` belongs to: the child of the container above it.
engine::GameObject* LevelObjectOf(engine::GameObject* part, const engine::GameObject* container) {
    // Starting from the container itself, or from outside it, the climb ends at a root without a
    // parent, which gives null.
    while (part && part->transform().Parent() && part->transform().Parent()->gameObject() != container)
        part = part->transform().Parent()->gameObject();
    return part && part->transform().Parent() ? part : nullptr;
}
}  // namespace

engine::Vec2 PointerInWorld(const engine::Input& input) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(input.PointerPosition()) : input.PointerPosition();
}

engine::GameObject* LevelEditor::ObjectAt(engine::Vec2 point) const {
    if (!loader || !loader->_containerTransform) return nullptr;
    const engine::GameObject* container = loader->_containerTransform.Get();
    // An object under the point by its colliders, else one whose centre is near it.
    for (engine::Collider2D* collider : container->GetComponentsInChildren<engine::Collider2D>())
        if (collider->Bounds().Contains(point))
            if (engine::GameObject* object = LevelObjectOf(collider->gameObject(), container)) return object;
    // Reached only when no collider gave an object; the first child in order within the radius
    // wins, not the nearest.
    for (engine::Transform* child : container->transform().Children())
        if (engine::Vec2::Distance(child->Position(), point) <= kPickRadius) return child->gameObject();
    return nullptr;
}

void LevelEditor::Edit() {
    const auto* input = scene().System<engine::Input>();
    if (!input) return;
    const engine::Vec2 at = PointerInWorld(*input);
    if (input->PointerDown() && !engine::UI::IsPointerOverWidget()) {
        // A press on empty ground gives null here, so it also drops the pick.
        picked = ObjectAt(at);
        dragging_ = picked.Get() != nullptr;
        // Keeps the object from jumping to the pointer: at (2, 1) and pressed at (2.5, 1), the
        // offset is (-0.5, 0), so a pointer at (4, 3) puts it at (3.5, 3).
        if (picked) grabOffset_ = picked->transform().Position() - at;
    }
    if (dragging_ && picked && input->PointerHeld()) picked->transform().SetPosition(at + grabOffset_);
    if (input->PointerUp()) dragging_ = false;
    if (!picked) return;
    engine::Transform& t = picked->transform();
    if (input->KeyDown("Q")) t.SetRotation(t.Rotation() + kTurnDegrees);
    if (input->KeyDown("E")) t.SetRotation(t.Rotation() - kTurnDegrees);
    if (input->KeyDown("Delete") || input->KeyDown("Backspace")) {
        scene().DestroyImmediate(picked.Get());
        picked = nullptr;
    }
}

engine::GameObject* LevelEditor::Add(const std::string& kind, engine::Vec2 at) {
    if (!loader || !::loader::FindLevelKind(kind)) return nullptr;
    engine::GameObject* object =
        scene().Instantiate(::loader::kLevelPrefabFolder + kind, &loader->_containerTransform->transform());
    if (!object) return nullptr;
    object->transform().SetPosition(at);
    picked = object;
    return object;
}

}  // namespace designtool
