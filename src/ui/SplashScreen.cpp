/*
 * Builds the opening splash in code and runs it as one timed sequence. Create lays out the
 * backdrop, logo, hills and hero and hands them to the component; Start launches Run, which fades
 * the logo in, fades everything out, waits for the in-game screen, requests the current level and
 * destroys the splash object. The waits before the level add up to 1 + 2 + 0.5 = 3.5 seconds,
 * which is LEVEL_START_SECONDS in the header, so the two must change together.
 */
#include "ui/SplashScreen.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Collage.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/Localization.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "progress/GameDataController.h"
#include "ui/AdMediation.h"
#include "ui/LookArt.h"
#include "ui/MenuInGame.h"
#include "ui/ScreenDecor.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

SplashScreen* SplashScreen::Create(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("Splash");
    root->AddComponent<engine::UICanvas>()->sortOrder = 10;
    GameObject* backdrop = Layer(*root, "Background");
    engine::Image* image = Fill(*backdrop, palette::kPaper, true);
    engine::Label* title = Text(*backdrop, "Logo", kMiddle, {0, 60}, {1000, 260},
                                locale_audio::Localization::GetTextWithID("UI_TITLE"), 210, palette::kInk);
    engine::Label* sub = Text(*backdrop, "SubLogo", kMiddle, {0, -120}, {1000, 80},
                              locale_audio::Localization::GetTextWithID("UI_TAGLINE"), 48, palette::kSoftInk);
    GameObject* art = Layer(*backdrop, "Art");
    decor::Hills(*art);
    // The hero in the look it wears waits below the logo, on the hills.
    auto* hero = Box(*backdrop, "Hero", kMiddle, {0, -480}, {400, 520})->AddComponent<engine::Collage>();
    hero->pieces =
        looks::Portrait(progress::GameDataController::CurrentBodyID(), progress::GameDataController::CurrentHatID());
    hero->raycastTarget = false;
    auto* splash = root->AddComponent<SplashScreen>();
    // Collects only the graphics under the Art layer. The hero and both labels hang directly on
    // the backdrop, so they stay out of this list and get fades of their own.
    for (engine::Graphic* graphic : art->GetComponentsInChildren<engine::Graphic>()) splash->art.emplace_back(graphic);
    splash->hero = hero;
    splash->background = image;
    splash->logo = title;
    splash->sublogo = sub;
    return splash;
}

void SplashScreen::Start() { StartSequence(Run()); }

engine::Sequence SplashScreen::Run() {
    engine::TweenManager& tweens = scene().Tweens();
    // Cleared before the first wait, so the logo does not stand at full strength during the
    // opening second.
    for (engine::Label* label : {logo.Get(), sublogo.Get()})
        if (label) label->color.a = 0;
    co_await engine::WaitSeconds(1);
    for (engine::Label* label : {logo.Get(), sublogo.Get()})
        if (label) tweens.Alpha(label->gameObject(), 1, 1);
    co_await engine::WaitSeconds(2);
    if (background) tweens.Alpha(background->gameObject(), 0, 1);
    for (const auto& graphic : art)
        if (graphic) tweens.Alpha(graphic->gameObject(), 0, 1);
    // This 0.3 s fade ends within the 0.5 s wait below, so the hero is gone before the level is
    // requested.
    if (hero) tweens.Alpha(hero->gameObject(), 0, HERO_FADE_SECONDS);
    for (engine::Label* label : {logo.Get(), sublogo.Get()})
        if (label) tweens.Alpha(label->gameObject(), 0, 1);
    co_await engine::WaitSeconds(0.5);
    // The in-game screen is made by the start-up; a slow one is waited for.
    auto ready = [] { return play::PlayState::Current().hasPlayController && MenuInGame::Instance(); };
    // There is no time limit: the splash stays until both exist. The backdrop's raycastTarget goes
    // off only after the request below.
    co_await engine::WaitUntil(ready);
    play::Events().playRequested->Raise(progress::GameDataController::CurrentLevelID());
    // The fade goes on over the level for a moment; presses already reach it.
    if (background) background->raycastTarget = false;
    co_await engine::WaitSeconds(0.1);
    // Over the logo the banner would be the first thing a player sees.
    ads::ShowBanner(true);
    scene().Destroy(gameObject());
}

}  // namespace ui
