#pragma once
// The level's backdrop: the water overlay and colour of a water level, the paper colour of any
// other, the water ambience, and the water's bubbling every second while a water level plays.
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"

namespace ui {

class BackgroundController : public engine::Component {
public:
    static constexpr float WUB_SECONDS = 1;
    // Makes the controller with its water overlay (under the tutorial and the heads-up).
    static BackgroundController* Create(engine::Scene& scene);

    void Awake() override;
    // Starts the bubbling; once, when the play controller's start-up is done.
    void GameStart();
    // After a level is built: water or not.
    void OnUpdateBackground();

    engine::Ref<engine::GameObject> objWater;
    engine::Color waterColor = engine::Color::Hex(0xcfe8f5);
    engine::Color normalColor = engine::Color::Hex(0xf8f0d0);

private:
    engine::Sequence Bubbling();
    bool started_ = false;
};

}  // namespace ui
