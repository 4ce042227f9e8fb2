#pragma once
// A screen or popup comes in with a short eased slide and fade each time it is shown. Only its
// drawing moves: the screen is in place and takes presses from its first frame, so no flow
// and no test waits for the animation. Runs on unscaled time, so a paused game still shows it.
//
// A full screen can also fade out: a picture of it then stays for a moment over what comes
// next once the screen is gone (nothing of it takes presses any more). While it comes in the
// screen is drawn through that picture, which makes it one see-through layer rather than many;
// at rest it is drawn straight, what it drew kept, and the picture is made from that when it
// goes. Without a renderer the screen simply goes.
#include "engine/math/Vec2.h"
#include "engine/render/CanvasExcerpt.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PaintModifier.h"

namespace engine {
class Canvas;
class RawImage;
}  // namespace engine

namespace ui {

class ScreenTransition : public engine::Component, public engine::PaintModifier {
public:
    static constexpr float SECONDS = 0.25f;

    // Where the screen starts from, in canvas units; zero fades it in where it stands.
    engine::Vec2 slideFrom{0, -120};
    bool fadesOut = false;

    void OnEnable() override { elapsed_ = 0; }
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // 0 as it appears, 1 at rest, eased.
    float Progress() const;
    float Alpha() const { return Progress(); }
    engine::Vec2 Offset() const { return slideFrom * (1 - Progress()); }
    // What stays of the screen for a moment once it is hidden; empty without a renderer.
    const engine::Ref<engine::RawImage>& Leaving() const { return leaving_; }

    void BeginPaint(engine::UIPainter& painter, engine::UIPose& pose) override;
    void EndPaint(engine::UIPainter& painter) override;

private:
    void TakePicture();
    bool MakePicture(engine::Canvas& canvas);  // sized to the canvas's target

    float elapsed_ = SECONDS;
    engine::Texture picture_;
    bool pictureCurrent_ = false;      // the picture is the screen as last drawn
    engine::CanvasExcerpt lastDrawn_;  // otherwise this is
    bool capturing_ = false;           // this draw goes into the picture
    bool keeping_ = false;             // this draw goes straight, and is kept
    engine::Vec2 pixelOffset_;         // of this draw
    engine::Ref<engine::RawImage> leaving_;
};

}  // namespace ui
