/*
 * Scrolls a content object vertically by moving its anchored position. Dragging, the wheel and
 * inertia all go through SetOffset, which keeps the offset between 0 and MaxOffset. OnDrag also
 * tracks a smoothed velocity, which Update uses to glide once dragging_ is off.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1;  // canvas units a second
}

void ScrollView::Awake() {
    if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
}

void ScrollView::SetContent(GameObject* content) {
    content_ = content;
    RectTransform* rt = ContentRect();
    if (!rt && content) rt = content->AddComponent<RectTransform>();
    if (!rt) return;
    // Hangs the content from its parent's top edge by its own top, so offset 0 shows the beginning
    // and a larger y slides it up. Both y anchors are equal, which makes sizeDelta.y the content's
    // height; MaxOffset relies on that.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta.x = 0;
    rt->anchoredPosition = {0, 0};
}

RectTransform* ScrollView::ContentRect() const {
    GameObject* content = content_.Get();
    return content ? content->GetComponent<RectTransform>() : nullptr;
}

float ScrollView::Offset() const {
    RectTransform* rt = ContentRect();
    return rt ? rt->anchoredPosition.y : 0;
}

float ScrollView::MaxOffset() const {
    RectTransform* rt = ContentRect();
    UICanvas* canvas = UICanvas::Of(*gameObject());
    if (!rt || !canvas) return 0;
    std::optional<UIPose> view = canvas->PoseOf(*gameObject());
    // Content 500 high in a view of 300 can scroll 200; shorter content gives 0.
    return view ? std::max(0.f, rt->sizeDelta.y - view->rect.height) : 0;
}

void ScrollView::SetOffset(float offset) {
    if (RectTransform* rt = ContentRect()) rt->anchoredPosition.y = std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    // Content follows the finger: dragging up (canvas y grows) shows what lies below.
    SetOffset(Offset() + event.canvasDelta.y);
    movedThisFrame_ = true;
    float dt = scene().time.unscaledDeltaTime;
    // Blends in the newest speed to smooth jitter: a frame of 0.02 s counts for 20 percent, one of
    // 0.1 s or more replaces the old value.
    if (dt > 0) velocity_ += (event.canvasDelta.y / dt - velocity_) * std::min(1.f, dt * 10);
}

void ScrollView::OnScroll(float notches) {
    velocity_ = 0;
    SetOffset(Offset() - notches * wheelStep);
}

void ScrollView::Update() {
    float dt = scene().time.unscaledDeltaTime;
    if (dragging_) {
        // A finger held still while dragging loses its speed, so letting go does not flick.
        if (!movedThisFrame_) velocity_ -= velocity_ * std::min(1.f, dt * 10);
        movedThisFrame_ = false;
        return;
    }
    if (!inertia || velocity_ == 0) return;
    float before = Offset();
    SetOffset(before + velocity_ * dt);
    // decelerationRate is the share of speed kept after one second. The power makes the slowdown
    // independent of frame rate: at 0.25, two steps of half a second each halve the speed.
    velocity_ *= std::pow(decelerationRate, dt);
    // Stop at an end or once too slow to see.
    if (std::fabs(velocity_) < kStopSpeed || Offset() == before) velocity_ = 0;
}

}  // namespace engine
