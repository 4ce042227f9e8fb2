/*
 * GameStart stores the height that GameUpdate adds to the followed object's, so it must run first.
 */
#include "core/CameraFollower.h"

void CameraFollower::GameStart() { _offsetY = transform().Position().y; }

void CameraFollower::GameUpdate() {
    if (!_follower) return;
    engine::Vec2 p = transform().Position();
    transform().SetPosition({p.x, _follower->transform().Position().y + _offsetY});
}
