/*
 * Gives the solid box and its sprite one size, and reads that size back from the sprite.
 */
#include "items/forbidden/GameItemForbiddenArea.h"

namespace items {

void GameItemForbiddenArea::SetSize(engine::Vec2 size) {
    if (_boxColidder) _boxColidder->SetSize(size);
    if (_spriteRenderer) _spriteRenderer->size = size;
}

engine::Vec2 GameItemForbiddenArea::GetSize() const { return _spriteRenderer ? _spriteRenderer->size : engine::Vec2{}; }

}  // namespace items
