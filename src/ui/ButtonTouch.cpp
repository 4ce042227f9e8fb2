/*
 * Eases the scale toward one of two sizes taken in Start, as `touch` picks.
 */
#include "ui/ButtonTouch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ui {

void ButtonTouch::Start() {
    scaleOrigin = gameObject()->transform().localScale;
    scaleDown = scaleOrigin - engine::Vec2{SHRINK, SHRINK};
}

void ButtonTouch::Update() {
    engine::Vec2& scale = gameObject()->transform().localScale;
    // The cap keeps a frame longer than 0.2 seconds from overshooting.
    scale =
        engine::Vec2::Lerp(scale, touch ? scaleDown : scaleOrigin, std::min(1.f, EASE_RATE * scene().time.deltaTime));
}

}  // namespace ui
