#include "ui/BillBoard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "ui/BillBoardCamera.h"

namespace ui {

void BillBoard::OnEnable() {
    if (BillBoardCamera* camera = BillBoardCamera::Instance()) camera->RandomNewBillboardScreen();
}

void BillBoard::OnDisable() {
    if (BillBoardCamera* camera = BillBoardCamera::Instance()) camera->Rest();
}

void BillBoard::Update() {
    // The texture is made once a renderer exists, and again for a new one.
    auto* image = GetComponent<engine::RawImage>();
    BillBoardCamera* camera = BillBoardCamera::Instance();
    if (image && camera) image->texture = camera->ParticleTexture();
}

}  // namespace ui
