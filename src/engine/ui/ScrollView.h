#pragma once
// A vertical list: the content object (anchored to the viewport's top, full width, its
// height in sizeDelta.y) moves up and down under drags and the mouse wheel, clipped to the
// view's rectangle, and coasts to a stop after a flick. A drag that starts on a button in
// the list scrolls instead of clicking it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class ScrollView final : public Component, public DragHandler {
public:
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float wheelStep = 120;            // canvas units a wheel notch

    // Makes `content` the scrolled object and anchors it to the top.
    void SetContent(GameObject* content);
    GameObject* Content() const { return content_.Get(); }

    // How far the content is scrolled down from its top, 0..MaxOffset().
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { dragging_ = false; }
    void OnScroll(float notches) override;

private:
    RectTransform* ContentRect() const;

    Ref<GameObject> content_;
    float velocity_ = 0;  // canvas units a second
    bool dragging_ = false;
    bool movedThisFrame_ = false;
};

}  // namespace engine
