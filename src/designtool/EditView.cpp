#include "designtool/EditView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace designtool {

EditView::View EditView::Above(const View& play, float covered) {
    // Keep a sliver of screen even for a panel that claims all of it.
    const float shown = 1 - std::clamp(covered, 0.f, 0.9f);
    // The play view's height spans the shown part; its top stays at the screen's top.
    const float halfHeight = play.halfHeight / shown;
    return {halfHeight, {play.eye.x, play.eye.y + play.halfHeight - halfHeight}};
}

void EditView::Fit(float covered) {
    if (!play_) {
        camera_ = engine::Camera::Main();
        if (!camera_) return;
        play_ = View{camera_->orthographicSize, camera_->transform().Position()};
    }
    if (!camera_) return;
    // A level loaded from the tool is framed anew: its size is the one play gets back.
    if (shownHalfHeight_ && camera_->orthographicSize != *shownHalfHeight_)
        play_->halfHeight = camera_->orthographicSize;
    const View view = Above(*play_, covered);
    camera_->orthographicSize = view.halfHeight;
    camera_->transform().SetPosition(view.eye);
    shownHalfHeight_ = view.halfHeight;
}

void EditView::Restore() {
    if (play_ && camera_) {
        camera_->orthographicSize = play_->halfHeight;
        camera_->transform().SetPosition(play_->eye);
    }
    play_.reset();
    shownHalfHeight_.reset();
    camera_ = nullptr;
}

}  // namespace designtool
