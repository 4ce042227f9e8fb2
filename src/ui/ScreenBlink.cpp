/*
 * Steps an image's colour through waiting, darkening, holding and clearing. When timeWait runs
 * out, blink sends the colour toward black; full alpha ends that, and timeBlink then counts down
 * the hold before the colour goes back to clear. The steps in Update share one dt and depend on
 * their order.
 */
#include "ui/ScreenBlink.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ui {

namespace {
// Stops exactly on the target instead of passing it, which is what lets Update compare alpha with
// 1 and 0 directly.
float Toward(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

engine::Color Toward(engine::Color from, engine::Color to, float step) {
    return {Toward(from.r, to.r, step), Toward(from.g, to.g, step), Toward(from.b, to.b, step),
            Toward(from.a, to.a, step)};
}
}  // namespace

void ScreenBlink::Start() { image = GetComponent<engine::Image>(); }

void ScreenBlink::Update() {
    if (!image) return;
    const float dt = scene().time.deltaTime;
    const float step = FADE_RATE * dt;
    engine::Color& color = image->color;
    timeWait -= dt;
    if (timeWait < 0) {
        blink = true;
        timeWait = engine::Random::Range(WAIT_MIN, WAIT_MAX);
    }
    // While darkening the hold is drawn afresh, so it counts down only once the dark is full.
    if (blink) {
        color = Toward(color, engine::Color::Black(), step);
        timeBlink = engine::Random::Range(HOLD_MIN, HOLD_MAX);
    }
    if (color.a == 1) blink = false;
    timeBlink -= dt;
    if (timeBlink < 0) color = Toward(color, engine::Color::Clear(), step);
    if (color.a == 0) timeBlink = 0;
}

}  // namespace ui
