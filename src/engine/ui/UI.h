#pragma once
// The UI system: sends the pointer to the widgets under it and draws every canvas after the
// world. Draw order is hierarchy order (a parent before its children, siblings in order);
// the pointer meets the last-drawn raycast target first, which blocks those under it.
// Inactive objects are neither drawn nor hit. Make it after the Input it listens to and
// register it as a screen layer with the renderer.
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class UICanvas;
class UIPainter;

class UI final : public ScreenLayer {
public:
    // Screen pixels a press must move before it becomes a drag.
    float dragThreshold = 10;

    UI(Scene& scene, Input& input);
    ~UI() override;
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    // The most recently made UI that is still alive.
    static UI* Current() { return current_; }
    // Whether the pointer is over an active raycast target of the current UI (so a press
    // there belongs to the UI, not to the play area).
    static bool IsPointerOverWidget();
    bool PointerOverWidget() const;
    // The topmost raycast target at a screen point.
    Graphic* RaycastAt(Vec2 screen) const;

    // The screen the canvases scale to; drawing sets it from the canvas, a headless run here.
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 ScreenSize() const { return screen_; }

    // The component holding the keyboard focus, if any.
    Component* Focused() const { return focused_.Get(); }

    void DrawScreen(Canvas& canvas) override;

private:
    struct Hit {
        Graphic* graphic = nullptr;
        UICanvas* canvas = nullptr;
    };
    std::vector<UICanvas*> Canvases() const;  // root canvases, in draw order
    Hit Raycast(Vec2 screen) const;
    void Dispatch();
    void SetHover(GameObject* target);
    // Gives the focus to the target's focusable handler, or to nobody.
    void SetFocus(GameObject* target);
    PointerEventData MakeEvent(Vec2 screen) const;
    void DrawTree(GameObject& object, UIPose pose, UIPainter& painter);

    static UI* current_;
    UI* previous_ = nullptr;
    Scene& scene_;
    Input& input_;
    int listenerId_ = 0;
    Vec2 screen_{1080, 1920};

    // Pointer events go to every handler on the target object, like listeners of one event.
    Ref<GameObject> hovered_, pressed_, dragged_;
    Ref<Component> focused_;
    Ref<UICanvas> pressCanvas_;
    Vec2 pressPosition_{}, lastPosition_{};
    bool pressing_ = false, dragging_ = false;
};

}  // namespace engine
