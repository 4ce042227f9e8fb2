#include "items/wind/GameItemWind.h"

void GameItemWind::SetData(const WindObject& data) {
    transform().SetPosition(data.GetPosition().ToVec2());
    if (_windImg) _windImg->size = data.GetSize();
    if (_boxColidder) _boxColidder->SetSize(data.GetSize());
    transform().SetRotation(data.GetRotate().z);
}

WindObject GameItemWind::getData() const {
    WindObject data;
    data.SetPosition(transform().Position());
    if (_windImg) data.SetSize(_windImg->size);
    data.rotate = transform().Rotation();
    return data;
}
