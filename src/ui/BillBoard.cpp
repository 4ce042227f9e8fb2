#include "ui/BillBoard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "ui/BillBoardCamera.h"

namespace ui {

void BillBoard::OnEnable() {
    if (camera) camera->RandomNewBillboardScreen();
}

void BillBoard::OnDisable() {
    if (camera) camera->Rest();
}

void BillBoard::Update() {
    // The texture is made once a renderer exists, and again for a new one.
    auto* image = GetComponent<engine::RawImage>();
    if (image && camera) image->texture = camera->ParticleTexture();
}

}  // namespace ui
