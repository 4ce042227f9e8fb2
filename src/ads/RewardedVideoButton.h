#pragma once
// Put on a UI button: the button plays a rewarded video of the ad module, and can be pressed
// only while one is ready.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace ads {

class RewardedVideoButton final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> button;

private:
    void OnClick();
};

}  // namespace ads
