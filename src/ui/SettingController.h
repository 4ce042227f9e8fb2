#pragma once
// The settings panel over the level: sound effects and music switches.
#include "engine/ui/Button.h"

class SettingController : public engine::Component {
public:
    void OnEnable() override { OnCheckBtnStatus(); }
    // The off markers follow the stored switches.
    void OnCheckBtnStatus();
    void OnSound();
    void OnSfx();

    engine::Ref<engine::GameObject> objSound, objSFX;  // off markers: music, effects
};
