/*
 * Notes its starting height once, then, while the play state's parts run, stays that far above the
 * followed node.
 */
#include "core/CameraFollower.h"

#include "play/PlayState.h"

namespace core {

void CameraFollower::GameStart() { _offsetY = transform().Position().y; }

void CameraFollower::Update() {
    if (!_follower || !play::PlayState::Current().PartsRun()) return;
    engine::Vec2 p = transform().Position();
    transform().SetPosition({p.x, _follower->transform().Position().y + _offsetY});
}

}  // namespace core
