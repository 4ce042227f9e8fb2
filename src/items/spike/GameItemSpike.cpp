/*
 * Copies a level record onto the live strip and back. Size is written to both the sprite and the
 * trigger box but read back from the sprite alone.
 */
#include "items/spike/GameItemSpike.h"

namespace items {

void GameItemSpike::SetData(const leveldata::SpikeObject& spike) {
    transform().SetPosition(spike.GetPosition().ToVec2());
    transform().SetRotation(spike.GetRotate().z);
    engine::Vec2 size = spike.GetSize().ToVec2();
    if (_spriteRenderer) _spriteRenderer->size = size;
    if (_boxColidder) _boxColidder->SetSize(size);
}

leveldata::SpikeObject GameItemSpike::GetData() const {
    leveldata::SpikeObject spike;
    spike.SetPosition(transform().Position());
    spike.rotate = transform().Rotation();
    // Without a sprite the record keeps its default width and height of 0.
    if (_spriteRenderer) {
        spike.width = _spriteRenderer->size.x;
        spike.height = _spriteRenderer->size.y;
    }
    return spike;
}

}  // namespace items
