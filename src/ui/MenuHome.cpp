/*
 * Raises play events for the home screen's buttons and shows two stored things on entry, the sound
 * switch and the hero's look. The builder puts two pictures of the hero, a collage and a plain
 * drawing, under one swinging box, and DisplayHero picks between them. Both displays are read
 * again each time the screen is entered, so changes made elsewhere appear then.
 */
#include "ui/MenuHome.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "progress/GameDataController.h"
#include "ui/ButtonTouch.h"
#include "ui/LookArt.h"
#include "ui/ScreenDecor.h"
#include "ui/ScreenTransition.h"
#include "ui/SoundSettings.h"
#include "ui/SwingMotion.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

void MenuHome::Awake() {
    IState::Awake();
    if (_btnPlay) _btnPlay->AddListener([this] { OnPlayGame(); });
    if (_btnEpisode) _btnEpisode->AddListener([this] { OnEpisode(); });
    if (_btnSound) _btnSound->AddListener([this] { SoundOnOff(); });
}

void MenuHome::onEnter() {
    IState::onEnter();
    DisplaySoundOnOff();
    DisplayHero();
}

void MenuHome::OnPlayGame() {
    ::play::Events().playRequested->Raise(progress::GameDataController::CurrentLevelID());
    locale_audio::sound::Play("btnClick");
}

void MenuHome::OnEpisode() {
    ::play::Events().episodesRequested->Raise();
    locale_audio::sound::Play("btnClick");
}

void MenuHome::SoundOnOff() {
    // Any sound still on counts as on: with just one kind on, the first press turns all of them
    // off and the next turns all of them on.
    soundsettings::SetAllSoundOn(!soundsettings::IsAnySoundOn());
    DisplaySoundOnOff();
    // Played after the switch, so the click already follows the new setting.
    locale_audio::sound::Play("btnClick");
}

void MenuHome::DisplaySoundOnOff() { Show(objSoundOff, !soundsettings::IsAnySoundOn()); }

void MenuHome::DisplayHero() {
    std::vector<engine::CollagePiece> portrait =
        looks::Portrait(progress::GameDataController::CurrentBodyID(), progress::GameDataController::CurrentHatID());
    // Worked out before the pieces are moved into the figure, since portrait can't be relied on to
    // hold them afterwards.
    const bool drawn = heroFigure && !portrait.empty();
    if (heroFigure) {
        // Assigned even when empty, so no pieces of an earlier look stay behind in the disabled
        // figure.
        heroFigure->pieces = std::move(portrait);
        heroFigure->SetEnabled(drawn);
    }
    // Also shown when there is no figure at all, so the screen is not left without a hero.
    Show(objHeroDrawing, !drawn);
}

namespace {
void BuildMenuHome(GameObject& root) {
    root.AddComponent<engine::UICanvas>()->sortOrder = 1;
    GameObject* main = Layer(root, "guiMain");
    main->AddComponent<ScreenTransition>()->fadesOut = true;
    Fill(*main, palette::kPaper, true);
    decor::Hills(*main);
    LocalText(*main, "Title", kTop, {0, -280}, {1000, 240}, "UI_TITLE", 190, palette::kInk);
    LocalText(*main, "Tagline", kTop, {0, -540}, {1000, 80}, "UI_TAGLINE", 46, palette::kSoftInk);
    // Both pictures of the hero are children of this box, so they move alike whichever is showing.
    GameObject* swing = Box(*main, "Swing", kMiddle, {0, 90}, {400, 400});
    swing->AddComponent<SwingMotion>()->xOffset = 120;
    GameObject* drawing = decor::Hero(*swing, kMiddle, {0, 0}, 1.6f);
    auto* figure = Box(*swing, "Figure", kMiddle, {0, 0}, {400, 520})->AddComponent<engine::Collage>();
    figure->raycastTarget = false;

    engine::Button* play = LocalButton(*main, "Play", kMiddle, {0, -300}, {620, 190}, "UI_PLAY", 84, palette::kGo);
    // The big button eases in and out of its press.
    play->feedback = engine::Button::Feedback::None;
    play->gameObject()->AddComponent<ButtonTouch>();
    engine::Button* episodes =
        LocalButton(*main, "Episodes", kMiddle, {0, -530}, {620, 150}, "UI_EPISODES", 60, palette::kSky);
    // Bottom left, on the hills below the buttons (the position is its bottom left corner).
    PromoPlace(*main, kBottomLeft, {40, kBannerStrip + 10});
    engine::Button* soundButton =
        MakeButton(*main, "Sound", kTopRight, {-110, -110}, {140, 140}, "\u266a", 80, palette::kPlum);
    // A thin bar turned by 45 makes the stroke through the note; as the button's child it moves
    // with it.
    GameObject* off = Box(*soundButton->gameObject(), "SoundOff", kMiddle, {0, 0}, {120, 12});
    Fill(*off, palette::kDestroy, false);
    off->transform().localRotation = 45;

    // Awake adds listeners only for the buttons it finds set, so these refs have to be in place
    // before it runs.
    auto* menu = root.AddComponent<MenuHome>();
    menu->guiMain = main;
    menu->_btnPlay = play;
    menu->_btnEpisode = episodes;
    menu->_btnSound = soundButton;
    menu->objSoundOff = off;
    menu->heroFigure = figure;
    menu->objHeroDrawing = drawing;
    main->SetActive(false);
}
}  // namespace

void MenuHome::RegisterTemplate() { engine::PrefabLibrary::Register(TEMPLATE_PATH, {"MenuHome", BuildMenuHome}); }

}  // namespace ui
