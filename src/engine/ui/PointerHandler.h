#pragma once
// What a UI component implements to receive the pointer. The UI system sends each event to
// the nearest handler from the widget under the pointer up through its parents.
#include "engine/math/Vec2.h"

namespace engine {

struct PointerEventData {
    Vec2 screenPosition;  // pixels, y down
    Vec2 canvasPosition;  // canvas units, y up
    Vec2 pressCanvasPosition;
    Vec2 canvasDelta;  // since the last event, canvas units
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    // The press ended, wherever the pointer is.
    virtual void OnPointerUp(const PointerEventData&) {}
    // The press ended over the widget it started on, and did not become a drag.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    // A focusable handler takes the keyboard when pressed (told again at every press, even
    // while it has it) and gives it up when the pointer goes down anywhere else.
    virtual bool Focusable() const { return false; }
    virtual void OnFocusChanged(bool /*focused*/) {}
};

// Receives a press that moved beyond the drag threshold (a scroll); it takes the press over.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // Mouse wheel notches over the widget, positive away from the user.
    virtual void OnScroll(float /*notches*/) {}
};

}  // namespace engine
