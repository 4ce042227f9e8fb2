#include "items/cannon/GameItemCannon.h"

void GameItemCannon::SetCannonData(const CannonObject& data) {
    if (_bulletRigid2D) _bulletRigid2D->SetSimulated(false);
    if (_tfPosition) {
        _tfPosition->transform().SetPosition(data.GetPosition().ToVec2());
        _tfPosition->transform().localScale = {data.scaleX, 1};
    }
    // The barrel turns inside the cannon, so a mirrored cannon mirrors its aim too.
    if (_tfAngle) _tfAngle->transform().localRotation = data.GetRotate().z;
    _force = data.force;
    for (size_t i = 0; i < data.listMouseObjects.size() && i < _listMouses.size(); ++i)
        if (_listMouses[i]) _listMouses[i]->transform().SetPosition(data.listMouseObjects[i].GetPosition().ToVec2());
}

CannonObject GameItemCannon::GetCannonData() const {
    CannonObject data;
    if (_tfPosition) {
        data.SetPosition(_tfPosition->transform().Position());
        data.scaleX = _tfPosition->transform().localScale.x;
    }
    if (_tfAngle) data.rotate = _tfAngle->transform().localRotation;
    data.force = _force;
    for (const auto& mouse : _listMouses)
        if (mouse) data.listMouseObjects.emplace_back().SetPosition(mouse->transform().Position());
    return data;
}
