#include "items/balloon/GameItemBalloon.h"

void GameItemBalloon::SetBalloonData(const BalloonObject& data) {
    isFlyUp = data.isFlyUp;
    if (balloonRigid) balloonRigid->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (tfAngles) tfAngles->transform().SetRotation(data.GetRotate().z);
    if (tfPosition) {
        tfPosition->transform().SetPosition(data.GetPosition().ToVec2());
        tfPosition->transform().localScale = {data.scaleX, 1};
    }
    velocity = data.velocity;
}

BalloonObject GameItemBalloon::GetBalloonData() const {
    BalloonObject data;
    data.isFlyUp = isFlyUp;
    data.velocity = velocity;
    if (tfPosition) {
        data.SetPosition(tfPosition->transform().Position());
        data.scaleX = tfPosition->transform().localScale.x;
    }
    if (tfAngles) data.rotate = tfAngles->transform().Rotation();
    return data;
}

void GameItemBalloon::Start() {
    if (balloonRigid) balloonRigid->SetBodyType(engine::RigidbodyType2D::Kinematic);
}
