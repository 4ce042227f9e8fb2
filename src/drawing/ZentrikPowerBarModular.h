#pragma once
// A gauge widget: a green band between a lower and an upper mark. Nothing in the game drives it
// and the stroke length is not limited by it.
#include "engine/scene/GameObject.h"
#include "foundation/SingletonMonoBehavior.h"

namespace Zentrik::UI {

class ZentrikPowerBarModular : public Utilities::SingletonMonoBehavior<ZentrikPowerBarModular> {
public:
    // Set in the scene; each carries a RectTransform.
    engine::Ref<engine::GameObject> maxLine;
    engine::Ref<engine::GameObject> minLine;
    engine::Ref<engine::GameObject> greenArea;
    // Interface units.
    float _heightBar = 500;
    float _minHeight = 50;
    float _maxHeight = 200;
    float _minGap = 100;
    float _currentGap = 100;

    // With set: the marks at -+ half the current gap and the band as tall as the gap. The level
    // and step are not used.
    void calcMinMaxLines(bool set, int _currentLevel, int _step);
};

}  // namespace Zentrik::UI
