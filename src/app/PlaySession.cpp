#include "app/PlaySession.h"

#include "ads/AdService.h"
#include "ads/HouseMediation.h"
#include "app/LevelFraming.h"
#include "core/CameraFollower.h"
#include "core/CameraScale.h"
#include "core/GameController.h"
#include "core/LevelAtRest.h"
#include "core/PlayerController.h"
#include "designtool/MenuLevelDesignTool.h"
#include "drawing/DrawingSetup.h"
#include "drawing/StrokeController.h"
#include "engine/render/Camera.h"
#include "foundation/StateMachine.h"
#include "hints/TutorialController.h"
#include "loader/LevelKinds.h"
#include "loader/LevelManager.h"
#include "locale_audio/Localization.h"
#include "locale_audio/SoundManager.h"
#include "locale_audio/SoundSystem.h"
#include "prefabs/hero/LookPortrait.h"
#include "progress/GameDataController.h"
#include "ui/AdMediation.h"
#include "ui/BackgroundController.h"
#include "ui/BillBoardCamera.h"
#include "ui/LookArt.h"
#include "ui/MenuController.h"
#include "ui/MenuEpisode.h"
#include "ui/MenuHome.h"
#include "ui/MenuInGame.h"
#include "ui/MenuLevelSelection.h"
#include "ui/MenuLoading.h"
#include "ui/SplashScreen.h"
#include "ui/TutorialOverlays.h"
#include "ui/WarningPopup.h"

namespace app {

namespace {

// Starts the first level once the in-game screen exists (the start-up sequence makes it).
class FirstLevelStarter final : public engine::Component {
public:
    FirstLevelStarter(core::GameController& game, std::optional<int> level) : game_(&game), level_(level) {}
    void Update() override {
        if (!game_ || !ui::MenuInGame::Instance()) return;
        game_->OnPlayGame(level_.value_or(progress::GameDataController::CurrentLevelID()));
        scene().Destroy(this);
    }

private:
    engine::Ref<core::GameController> game_;
    std::optional<int> level_;
};

}  // namespace

PlaySession::PlaySession(engine::Scene& scene, PlaySessionDef def) : scene_(scene) {
    play::PlayState::Use(&state_);
    // Texts and sound first: the screens take their texts when they are made.
    if (!locale_audio::Localization::Instance())
        scene.CreateObject("Localization")->AddComponent<locale_audio::Localization>();
    locale_audio::Localization::Instance()->Initialize(def.language);
    scene.CreateObject("SoundSystem")->AddComponent<locale_audio::SoundSystem>();
    scene.CreateObject("SoundManager")->AddComponent<locale_audio::SoundManager>();
    ::loader::RegisterLevelPrefabs();
    ui::MenuInGame::RegisterTemplate();
    designtool::MenuLevelDesignTool::RegisterTemplate(
        std::make_shared<designtool::DesignerFolder>(def.designerFolder, def.shippedResources));
    ui::MenuLoading::RegisterTemplate();
    ui::MenuHome::RegisterTemplate();
    ui::MenuEpisode::RegisterTemplate();
    ui::MenuLevelSelection::RegisterTemplate();
    ui::WarningPopup::RegisterTemplate();

    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    cameraObject->AddComponent<core::CameraScale>();
    framing_ = cameraObject->AddComponent<LevelFraming>();
    // The camera keeps its height over the level's anchor while a level plays.
    core::CameraFollower* follower = cameraObject->AddComponent<core::CameraFollower>();
    follower->_follower = scene.CreateObject("CameraAnchor");

    screens = scene.CreateObject("StateMachine")->AddComponent<foundation::StateMachine>();
    game = scene.CreateObject("GameController")->AddComponent<core::GameController>();
    core::LevelAtRest* rest = game->gameObject()->AddComponent<core::LevelAtRest>();
    core::PlayerController* player = scene.CreateObject("PlayerController")->AddComponent<core::PlayerController>();
    draw = def.drawing ? def.drawing(scene) : ::drawing::BuildDrawing(scene).controller;
    game->Use({follower, player, draw});
    rest->draw = draw;
    if (def.withLoader) AddLoader();
    menuController =
        scene.CreateObject("MenuController")
            ->AddComponent<ui::MenuController>(*screens, [this](engine::GameObject& made) { HandTo(made); });
    AddAds(def.adMediation);
    background = ui::BackgroundController::Create(scene);
    // The particle effects are filmed far off by their own camera; the main one never shows them.
    billboards = ui::BillBoardCamera::Create(scene);
    camera->cullingMask &= ~ui::BillBoardCamera::LAYER_BIT;
    // The screens show the hero's own pictures of its looks.
    ui::looks::Use(prefabs::hero::LookPortrait);
    tutorial = ui::BuildTutorial(scene, draw.Get());
    framing_->tutorial = tutorial;
    framing_->screens = menuController;
    // The screens of the game scene itself, hidden until they are pushed.
    for (const char* path :
         {ui::MenuHome::TEMPLATE_PATH, ui::MenuEpisode::TEMPLATE_PATH, ui::MenuLevelSelection::TEMPLATE_PATH})
        scene.Instantiate(path);
    // The splash asks for the banner once it is gone; without it the banner comes at once.
    if (def.splash)
        ui::SplashScreen::Create(scene);
    else
        ui::ads::ShowBanner(true);
    if (def.playOnStart) scene.CreateObject("FirstLevel")->AddComponent<FirstLevelStarter>(*game, def.firstLevel);
}

PlaySession::~PlaySession() {
    ui::ads::Use({});
    ui::looks::Use({});
    play::PlayState::Use(nullptr);
}

void PlaySession::AddAds(::ads::AdMediation* mediation) {
    engine::GameObject* object = scene_.CreateObject("Ads");
    ads = object->AddComponent<::ads::AdService>();
    ads->UseMediation(mediation ? mediation : object->AddComponent<::ads::HouseMediation>());
    // The frame clock: a headless run at its fixed frame time sees the same ads as a player would.
    ads->UseClock([&scene = scene_] { return scene.time.unscaledTime; });
    ads->Initialize(::ads::HouseMediation::KEY);
    const engine::Ref<::ads::AdService> service(ads);
    state_.rewardedVideoReady = [service] { return service && service->IsRewardedVideoReady(); };
    // The screens ask for videos and interstitials through their seam.
    ui::ads::Use({[service] { return service && service->IsRewardedVideoReady(); },
                  [service](std::function<void()> rewarded, std::function<void()> closed) {
                      if (!service) {
                          if (closed) closed();
                          return;
                      }
                      service->ShowRewardedVideo(
                          [rewarded](int, const std::string&) {
                              if (rewarded) rewarded();
                          },
                          std::move(closed));
                  },
                  [service](std::function<void()> closed) {
                      if (service)
                          service->ShowInterstitial(std::move(closed));
                      else if (closed)
                          closed();
                  },
                  [service](bool shown) {
                      if (!service) return;
                      if (shown)
                          service->ShowBanner();
                      else
                          service->HideBanner();
                  }});
}

void PlaySession::HandTo(engine::GameObject& screen) {
    // The loading screen is made first: the in-game screen shows it on a restart.
    if (auto* made = screen.GetComponent<ui::MenuLoading>()) loading_ = made;
    if (auto* inGame = screen.GetComponent<ui::MenuInGame>()) inGame->Use({tutorial, draw, loading_, billboards});
    if (auto* tool = screen.GetComponent<designtool::MenuLevelDesignTool>())
        tool->Use({game, loader, tutorial, screens, menuController->InGame()});
}

::loader::LevelManager* PlaySession::AddLoader() {
    if (!loader) {
        loader = scene_.CreateObject("LevelManager")->AddComponent<::loader::LevelManager>();
        loader->game = game;
        framing_->loader = loader;
    }
    return loader;
}

}  // namespace app
