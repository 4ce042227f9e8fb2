#pragma once
// The settings panel over the level: sound effects and music switches, and the language.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ui {

class SettingController : public engine::Component {
public:
    void OnEnable() override { OnCheckBtnStatus(); }
    // The off markers follow the stored switches; the language button names the language.
    void OnCheckBtnStatus();
    void OnSound();
    void OnSfx();
    // The next language of the game's list, kept as the player's choice.
    void OnLanguage();

    engine::Ref<engine::GameObject> objSound, objSFX;  // off markers: music, effects
    engine::Ref<engine::Label> lbLanguage;
};

}  // namespace ui
