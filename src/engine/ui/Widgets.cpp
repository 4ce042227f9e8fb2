/*
 * Creates laid-out child objects and adds flat images, returning each new piece so that the caller
 * can build on it.
 */
#include "engine/ui/Widgets.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine::widgets {

GameObject* Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->AddComponent<RectTransform>()->Anchor(anchor, position, size);
    return object;
}

GameObject* Layer(GameObject& parent, const char* name) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

Image* Fill(GameObject& object, Color color, bool blocksPointer) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    // The UI's hit search skips graphics with this off, so presses go through to whatever lies
    // beneath.
    image->raycastTarget = blocksPointer;
    return image;
}

}  // namespace engine::widgets
