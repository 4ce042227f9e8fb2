/*
 * Each enabling drops the object to 0.9 scale and tweens it to exactly {1, 1} with a slight
 * overshoot, whatever scale it had before.
 */
#include "ui/PopIn.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace ui {

void PopIn::OnEnable() {
    engine::GameObject* object = gameObject();
    object->transform().localScale = {START_SCALE, START_SCALE};
    scene().Tweens().Scale(object, {1, 1}, SECONDS).SetEase(engine::Ease::OutBack);
}

}  // namespace ui
