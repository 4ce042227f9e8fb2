#include "items/teleport/TeleportObject.h"

void TeleportInput::SetData(const TeleportData& td) {
    _data = td;
    transform().SetPosition(td.GetPosition().ToVec2());
    transform().SetRotation(td.GetRotate().z);
}

TeleportData TeleportInput::GetData() const {
    TeleportData td;
    td.SetPosition(transform().Position());
    td.SetRotate({0, 0, transform().Rotation()});
    return td;
}

void TeleportObject::SetData(const TeleportObjectData& data) {
    _teleportData = data;
    if (_inputObject) _inputObject->SetData(data.inputObject);
    if (_outputObject) _outputObject->SetData(data.outputObject);
}

TeleportObjectData TeleportObject::GetData() const {
    TeleportObjectData data;
    if (_inputObject) data.inputObject = _inputObject->GetData();
    if (_outputObject) data.outputObject = _outputObject->GetData();
    return data;
}
