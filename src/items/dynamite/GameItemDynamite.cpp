#include "items/dynamite/GameItemDynamite.h"

void GameItemDynamite::SetData(const DynamiteObject& data) {
    if (_tfPosition) _tfPosition->transform().SetPosition(data.GetPosition().ToVec2());
}

DynamiteObject GameItemDynamite::GetData() const {
    DynamiteObject data;
    if (_tfPosition) data.SetPosition(_tfPosition->transform().Position());
    return data;
}
