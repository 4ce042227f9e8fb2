#pragma once
// Placement of a UI object inside its parent's rectangle, in canvas units with y up.
// The anchors mark a region of the parent (0..1 on each axis); sizeDelta is how much larger
// than that region the object is; anchoredPosition places the pivot relative to the anchors'
// reference point. The object's Transform adds its local scale and rotation about the pivot,
// passed on to its children; the Transform's local position is not used by UI objects.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // This object's rectangle for a parent rectangle, both in the parent's space.
    Rect Resolve(const Rect& parent) const;
    // Where the pivot lands, in the parent's space.
    Vec2 PivotPosition(const Rect& parent) const;

    // Fills the parent, with optional insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Fixed size at a single anchor point (pivot on it too).
    void Anchor(Vec2 anchor, Vec2 position, Vec2 size);
};

// Resolved placement of one UI object: its rectangle in its own space and the matrix from
// that space to canvas units.
struct UIPose {
    Rect rect;
    Affine toCanvas;
};

// The pose of a child of `parent` (parent's pose), from its RectTransform (a child without
// one fills its parent) and its Transform's scale and rotation.
UIPose ChildPose(const UIPose& parent, const GameObject& child);

}  // namespace engine
