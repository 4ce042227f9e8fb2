#pragma once
// The home screen: play the current level, open the episode list, switch the sound. Part of the
// game scene (made by the play session from "Menu/MenuHome"), hidden until it is pushed.
#include "engine/ui/Button.h"
#include "engine/ui/Collage.h"
#include "foundation/IState.h"

namespace ui {

class MenuHome : public foundation::IState<MenuHome> {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/MenuHome";
    static void RegisterTemplate();

    void OnPlayGame();
    void OnEpisode();
    void SoundOnOff();
    // The sound-off marker follows the stored switch.
    void DisplaySoundOnOff();
    // The hero in the look it wears, or the plain drawing without the hero's pictures.
    void DisplayHero();
    void onEnter() override;

    engine::Ref<engine::Button> _btnPlay, _btnEpisode, _btnSound;
    engine::Ref<engine::GameObject> objSoundOff;
    engine::Ref<engine::Collage> heroFigure;
    engine::Ref<engine::GameObject> objHeroDrawing;

protected:
    void Awake() override;
};

}  // namespace ui
