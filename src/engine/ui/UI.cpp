/*
 * Turns the pointer state into hover, press, drag, click, focus and wheel calls, and paints the
 * canvases. Hit testing and drawing walk the same hierarchy with the same poses, active checks and
 * masks but in opposite orders, so what is painted last is hit first. A press is remembered across
 * dispatches as the object pressed, the object that would take a drag, and the canvas it began on.
 * Handlers run in the middle of a dispatch, so the remembered objects are checked again before
 * each send.
 */
#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PaintModifier.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIPainter.h"

namespace engine {

UI* UI::current_ = nullptr;

namespace {

// Takes the point back into the widget's own space, so a turned rectangle is hit by its true
// shape, not its bounding box. A matrix with a zero determinant has no inverse and must be refused
// first.
bool Contains(const UIPose& pose, Vec2 canvasPoint) {
    const Affine& m = pose.toCanvas;
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;  // scaled to nothing
    return pose.rect.Contains(m.Inverse().Apply(canvasPoint));
}

bool HasActiveMask(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->Enabled();
}

template <class T>
bool Handles(const GameObject& object) {
    // The handler interfaces do not derive from Component, so only a run-time cast finds them on a
    // component.
    for (auto& c : object.Components())
        if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The nearest object at or above this one with an enabled handler of kind T.
template <class T>
GameObject* NearestHandler(GameObject* object) {
    // Starting at the object itself and climbing lets a press on a button's label reach the
    // button.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
        if (Handles<T>(*t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls f on every enabled handler of kind T on the object, like every listener of an event.
template <class T, class F>
void Send(const Ref<GameObject>& target, F f) {
    GameObject* object = target.Get();
    if (!object) return;
    std::vector<T*> handlers;  // gathered first: a handler may add components
    for (auto& c : object->Components())
        if (auto* h = dynamic_cast<T*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
    for (T* h : handlers) f(*h);
}

// The topmost raycast target in the tree, children before their parent, last child first.
Graphic* HitTree(GameObject& object, const UIPose& pose, Vec2 point) {
    if (!object.ActiveInHierarchy()) return nullptr;
    bool inside = Contains(pose, point);
    // A mask cuts off its whole subtree outside its rectangle. Without one the children are still
    // tried, since they may stick out of their parent.
    if (!inside && HasActiveMask(object)) return nullptr;
    const auto& children = object.transform().Children();
    for (size_t i = children.size(); i-- > 0;) {
        GameObject& child = *children[i]->gameObject();
        if (Graphic* hit = HitTree(child, ChildPose(pose, child), point)) return hit;
    }
    if (!inside) return nullptr;
    auto graphics = object.GetComponents<Graphic>();
    // Graphics on one object are drawn first to last, so the last one is on top and is tested
    // first.
    for (size_t i = graphics.size(); i-- > 0;)
        if (graphics[i]->raycastTarget && graphics[i]->IsActiveAndEnabled()) return graphics[i];
    return nullptr;
}

}  // namespace

// The initialiser reads current_ before the body replaces it, so destroying this UI can make the
// earlier one current again.
UI::UI(Scene& scene, Input& input) : previous_(current_), scene_(scene), input_(input) {
    current_ = this;
    listenerId_ = input_.AddFrameListener([this] { Dispatch(); });
}

UI::~UI() {
    // The listener holds a bare `this`, so it has to be removed before the object is gone.
    input_.RemoveFrameListener(listenerId_);
    if (current_ == this) current_ = previous_;
}

bool UI::IsPointerOverWidget() { return current_ && current_->PointerOverWidget(); }

bool UI::PointerOverWidget() const { return RaycastAt(input_.PointerPosition()) != nullptr; }

Graphic* UI::RaycastAt(Vec2 screen) const { return Raycast(screen).graphic; }

// Both drawing and hit testing get their canvases here, which also hands each root the present
// screen size before any point is converted. Nested canvases drop out because Of returns the
// outermost one. The stable sort keeps canvases with equal sortOrder in the order they were found.
std::vector<UICanvas*> UI::Canvases() const {
    std::vector<UICanvas*> roots;
    for (UICanvas* c : scene_.FindObjectsOfType<UICanvas>())
        if (c->Enabled() && UICanvas::Of(*c->gameObject()) == c) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](UICanvas* a, UICanvas* b) { return a->sortOrder < b->sortOrder; });
    for (UICanvas* c : roots) c->SetScreenSize(screen_);
    return roots;
}

UI::Hit UI::Raycast(Vec2 screen) const {
    std::vector<UICanvas*> canvases = Canvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        UICanvas* canvas = canvases[i];
        Vec2 point = canvas->ScreenToCanvas(screen);
        if (Graphic* g = HitTree(*canvas->gameObject(), canvas->RootPose(), point)) return {g, canvas};
    }
    return {};
}

// Converts with the canvas the press began on, even when the pointer is now over another; with no
// such canvas the canvas fields keep their defaults. The delta runs from lastPosition_, so
// Dispatch moves that on only after building the event. At a scale of 0.5, 10 pixels to the right
// become a delta of 20 units.
PointerEventData UI::MakeEvent(Vec2 screen) const {
    PointerEventData e;
    e.screenPosition = screen;
    if (UICanvas* canvas = pressCanvas_.Get()) {
        e.canvasPosition = canvas->ScreenToCanvas(screen);
        e.pressCanvasPosition = canvas->ScreenToCanvas(pressPosition_);
        e.canvasDelta = e.canvasPosition - canvas->ScreenToCanvas(lastPosition_);
    }
    return e;
}

void UI::SetHover(GameObject* target) {
    if (hovered_ == target) return;
    Send<PointerHandler>(hovered_, [](PointerHandler& h) { h.OnPointerExit(); });
    hovered_ = target;
    Send<PointerHandler>(hovered_, [](PointerHandler& h) { h.OnPointerEnter(); });
}

// The old holder is told before the new one. A target that is null or has no focusable handler
// leaves nobody focused, so pressing elsewhere ends an edit.
void UI::SetFocus(GameObject* target) {
    Component* focusable = nullptr;
    if (target)
        for (auto& c : target->Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->Focusable() && c->IsActiveAndEnabled()) {
                focusable = c.get();
                break;
            }
    if (focused_ != focusable)
        if (auto* old = dynamic_cast<PointerHandler*>(focused_.Get())) old->OnFocusChanged(false);
    focused_ = focusable;
    // Told again when pressed again: a field may have let the focus go by itself (on Return).
    if (auto* now = dynamic_cast<PointerHandler*>(focusable)) now->OnFocusChanged(true);
}

// Handles press or movement, then release, then the wheel. A press and release seen in the same
// call therefore still give down, up and click.
void UI::Dispatch() {
    Vec2 pos = input_.PointerPosition();
    Hit hit = Raycast(pos);
    GameObject* hitObject = hit.graphic ? hit.graphic->gameObject() : nullptr;
    GameObject* target = NearestHandler<PointerHandler>(hitObject);
    SetHover(target);

    // A widget hidden or disabled during the press loses it: showing it again before the
    // release must not click it.
    if (pressing_ && pressed_ && !Handles<PointerHandler>(*pressed_)) pressed_ = nullptr;

    if (input_.PointerDown()) {
        pressing_ = true;
        dragging_ = false;
        pressPosition_ = lastPosition_ = pos;
        // The canvas and positions must be stored before MakeEvent, which reads them.
        pressCanvas_ = hit.canvas;
        pressed_ = target;
        // Looked up apart from the pressed object: for a button inside a list, the button is
        // pressed while the list waits for a drag.
        dragged_ = NearestHandler<DragHandler>(hitObject);
        SetFocus(target);
        PointerEventData event = MakeEvent(pos);
        Send<PointerHandler>(pressed_, [&](PointerHandler& h) { h.OnPointerDown(event); });
    } else if (pressing_ && pos != lastPosition_) {
        // Distance is taken from the press point, so small steps add up. With a threshold of 10,
        // moves of 6 and then 5 pixels the same way start the drag at 11; OnBeginDrag and OnDrag
        // then both follow, with a delta covering only the last 5 pixels.
        if (!dragging_ && dragged_ && Vec2::Distance(pos, pressPosition_) >= dragThreshold) {
            dragging_ = true;
            PointerEventData event = MakeEvent(pos);
            // The press now scrolls: the widget it started on is released without a click.
            if (dragged_ != pressed_) {
                Send<PointerHandler>(pressed_, [&](PointerHandler& h) { h.OnPointerUp(event); });
                pressed_ = nullptr;
            }
            Send<DragHandler>(dragged_, [&](DragHandler& h) { h.OnBeginDrag(event); });
        }
        if (dragging_) {
            PointerEventData event = MakeEvent(pos);
            Send<DragHandler>(dragged_, [&](DragHandler& h) { h.OnDrag(event); });
        }
        lastPosition_ = pos;
    }

    if (input_.PointerUp() && pressing_) {
        PointerEventData event = MakeEvent(pos);
        // Needs a pressed object as well as a match, or a press and release over nothing would
        // compare null with null. It is settled before OnPointerUp runs, so that call cannot
        // change the answer.
        bool click = pressed_ && pressed_ == target;
        Send<PointerHandler>(pressed_, [&](PointerHandler& h) { h.OnPointerUp(event); });
        if (click) Send<PointerHandler>(pressed_, [&](PointerHandler& h) { h.OnPointerClick(event); });
        if (dragging_) Send<DragHandler>(dragged_, [&](DragHandler& h) { h.OnEndDrag(event); });
        pressing_ = dragging_ = false;
        pressed_ = dragged_ = nullptr;
    }

    if (float wheel = input_.WheelDelta(); wheel != 0)
        Send<DragHandler>(NearestHandler<DragHandler>(hitObject), [&](DragHandler& h) { h.OnScroll(wheel); });
}

void UI::DrawScreen(Canvas& canvas) {
    // Has to come before Canvases(), which passes this size on.
    screen_ = canvas.Size();
    for (UICanvas* ui : Canvases()) {
        UIPainter painter(canvas, *ui);
        DrawTree(*ui->gameObject(), ui->RootPose(), painter);
    }
}

void UI::DrawTree(GameObject& object, UIPose pose, UIPainter& painter) {
    if (!object.ActiveInHierarchy()) return;
    std::vector<PaintModifier*> modifiers;
    for (auto& c : object.Components())
        if (auto* m = dynamic_cast<PaintModifier*>(c.get()); m && c->IsActiveAndEnabled()) {
            m->BeginPaint(painter, pose);
            modifiers.push_back(m);
        }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) g->Draw(painter, pose);
    // The clip starts after the object's own graphics, so it cuts only the children. The result is
    // kept so that push and pop stay paired.
    bool mask = HasActiveMask(object);
    if (mask) painter.PushClip(pose);
    const auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i]->gameObject();
        DrawTree(child, ChildPose(pose, child), painter);
    }
    if (mask) painter.PopClip();
    // Ends in reverse order, so that nested tints are popped in the opposite order to their
    // pushes.
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) (*it)->EndPaint(painter);
}

}  // namespace engine
