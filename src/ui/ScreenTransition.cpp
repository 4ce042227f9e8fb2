/*
 * Moves and fades a screen in and, when fadesOut is set, leaves a fading picture of it behind once
 * it is disabled. While the screen comes in, BeginPaint can send its drawing into picture_, which
 * EndPaint then draws shifted and tinted; after that the screen draws directly and its commands
 * are kept in lastDrawn_. OnDisable shows the picture on a sibling object, first redrawing it from
 * lastDrawn_ if it is out of date. BeginPaint and EndPaint must come in pairs, since the second
 * undoes what the first set up.
 */
#include "ui/ScreenTransition.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/Widgets.h"

namespace ui {

void ScreenTransition::Start() {
    engine::Transform* parent = gameObject()->transform().Parent();
    if (!fadesOut || !parent) return;
    // Beside the screen, so it still shows once the screen is hidden.
    engine::GameObject* leaving = engine::widgets::Layer(*parent->gameObject(), "Leaving");
    leaving_ = leaving->AddComponent<engine::RawImage>();
    leaving_->raycastTarget = false;
    leaving->SetActive(false);
}

void ScreenTransition::OnDisable() {
    if (!leaving_) return;
    // Nothing stays of a screen that is being removed.
    if (gameObject()->DestroyPending() || leaving_->gameObject()->DestroyPending()) return;
    if (!pictureCurrent_) TakePicture();
    if (!picture_) return;
    leaving_->texture = picture_;
    leaving_->color.a = 1;
    engine::GameObject* leaving = leaving_->gameObject();
    leaving->SetActive(true);
    // A fade still running from an earlier hide would go on lowering the alpha just set to 1.
    scene().Tweens().Cancel(leaving);
    // The object may be gone by the time the fade completes, so the callback holds a reference it
    // can test rather than a bare pointer.
    const engine::Ref<engine::GameObject> ref(leaving);
    scene().Tweens().Alpha(leaving, 0, SECONDS).SetEase(engine::Ease::OutCubic).SetUnscaledTime().OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

void ScreenTransition::TakePicture() {
    auto* renderer = scene().System<engine::Renderer>();
    if (!renderer || lastDrawn_.Empty()) return;
    engine::Canvas& canvas = renderer->GetCanvas();
    if (!MakePicture(canvas)) return;
    canvas.PushTarget(picture_);
    canvas.DrawExcerpt(lastDrawn_);
    canvas.PopTarget();
    pictureCurrent_ = true;
}

bool ScreenTransition::MakePicture(engine::Canvas& canvas) {
    const engine::Vec2 size = canvas.Size();
    // The target is reused while it belongs to this canvas and matches its size; a resized canvas
    // gets a new one.
    if (!canvas.IsOwnTarget(picture_) || picture_.Width() != int(size.x) || picture_.Height() != int(size.y))
        picture_ = canvas.CreateTarget(int(size.x), int(size.y), "screen picture");
    return static_cast<bool>(picture_);
}

// Capped at SECONDS so that the ratio in Progress ends at 1, which is how BeginPaint knows the
// screen has arrived.
void ScreenTransition::Update() { elapsed_ = std::min(SECONDS, elapsed_ + scene().time.unscaledDeltaTime); }

float ScreenTransition::Progress() const { return engine::Evaluate(engine::Ease::OutCubic, elapsed_ / SECONDS); }

void ScreenTransition::BeginPaint(engine::UIPainter& painter, engine::UIPose& pose) {
    engine::Canvas& canvas = painter.canvas();
    const bool coming = Progress() < 1;
    // MakePicture comes last so that no target is made unless it is needed. If it fails, the
    // screen still comes in, drawn directly with the tint and offset below.
    capturing_ = fadesOut && coming && canvas.CanDraw() && MakePicture(canvas);
    keeping_ = fadesOut && !coming && canvas.CanDraw();
    // A direct paint marks the picture as out of date, so OnDisable knows to rebuild it.
    pictureCurrent_ = capturing_;
    if (capturing_) {
        // Drawn as it stands into the picture, which then moves and fades as one.
        pixelOffset_ = painter.ToScreen(pose, Offset()) - painter.ToScreen(pose, {0, 0});
        canvas.PushTarget(picture_);
        return;
    }
    if (keeping_) canvas.BeginExcerpt();
    painter.PushTint({1, 1, 1, Alpha()});
    pose.toCanvas = engine::Affine::Make(Offset(), 0, {1, 1}) * pose.toCanvas;
}

void ScreenTransition::EndPaint(engine::UIPainter& painter) {
    // capturing_ tells which state to undo: the tint was pushed only for a direct paint, the
    // target only for a captured one.
    if (!capturing_) {
        painter.PopTint();
        if (keeping_) lastDrawn_ = painter.canvas().EndExcerpt();
        return;
    }
    engine::Canvas& canvas = painter.canvas();
    canvas.PopTarget();
    const engine::Vec2 size = canvas.Size();
    // Alpha is applied once to the finished picture, so overlapping widgets do not show through
    // each other during the fade.
    canvas.DrawTexture(picture_, {pixelOffset_.x, pixelOffset_.y, size.x, size.y}, painter.Tinted({1, 1, 1, Alpha()}));
}

}  // namespace ui
