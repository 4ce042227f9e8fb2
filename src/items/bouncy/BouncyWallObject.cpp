/*
 * Passes a collision on the wall to its pad, which answers with animation and sound only.
 */
#include "items/bouncy/BouncyWallObject.h"

#include "locale_audio/SoundCues.h"

namespace items {

void BouncyObject::Bounce() {
    if (ani) ani->SetTrigger("active");
    locale_audio::sound::Play("bouncy");
}

void BouncyWallObject::OnCollisionEnter2D(const engine::Collision2D&) {
    if (bouncyObject) bouncyObject->Bounce();
}

}  // namespace items
