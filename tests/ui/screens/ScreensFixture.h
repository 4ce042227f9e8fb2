#pragma once
// The game scene with its screens, on a fresh store and the small play levels, driven frame by
// frame; without the splash unless asked.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "drawing/StrokeController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "foundation/StateMachine.h"
#include "loader/LevelManager.h"
#include "locale_audio/Localization.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/AdMediation.h"
#include "ui/MenuEpisode.h"
#include "ui/MenuHome.h"
#include "ui/MenuInGame.h"
#include "ui/MenuLevelSelection.h"

// A drawing controller that never draws: the tests decide the levels themselves.
class IdleDrawController : public ::drawing::StrokeController {
public:
    void GameUpdate(float) override {}
};

class ScreensFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    explicit ScreensFixture(bool splash = false, const std::string& language = "EN") : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        progress::Constant::SetIS_DESTRUCTIVE(false);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/play"});
        scene.AddSystem(&input);
        // The start-up loads the stored choice of language.
        foundation::OfflineData::SetString(locale_audio::Localization::LANGUAGE_CHOICE, language);
        LoadTexts(language);
        app::PlaySessionDef def;
        def.splash = splash;
        def.drawing = [](engine::Scene& s) { return s.CreateObject("Draw")->AddComponent<IdleDrawController>(); };
        session.emplace(scene, def);
        game = session->game;
        screens = session->screens;
        Seconds(0.3);  // the start-up makes the in-game screen
        menu = ui::MenuInGame::Instance();
    }
    ~ScreensFixture() override {
        ui::ads::Use({});
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
        locale_audio::Localization::content.clear();
    }
    // The shipped texts of a language (English unless asked), so the screens read as the
    // player sees them.
    static void LoadTexts(const std::string& language = "EN") {
        std::ifstream in(std::string(NUBBO_SOURCE_DIR) + "/assets/StreamingAssets/Localizations/" + language + ".txt");
        std::stringstream text;
        text << in.rdbuf();
        locale_audio::Localization::LoadTable(text.str());
    }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }
    // Waits until the level being loaded is played.
    void UntilPlaying() {
        for (int i = 0; i < 240 && game->GameStatus() != core::GameController::STATUS_PLAYING; ++i) Frame();
        ASSERT_EQ(game->GameStatus(), core::GameController::STATUS_PLAYING);
    }
    // Waits until the level being loaded has been built completely.
    void UntilLoaded() {
        UntilPlaying();
        for (int i = 0; i < 240 && !session->loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(session->loader->isLoadingDone);
    }
    // Ends the level being played and waits for its panel.
    void Decide(bool isPass) {
        play::ReportOutcome(isPass);
        Seconds(core::GameController::END_DELAY + 0.1);
    }
    // A press and its release take a frame each.
    void PressBack() {
        input.InjectKey("Escape");
        Frame();
        Frame();
    }
    foundation::IState<>* Current() const { return screens->CurrentState(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    bool Sent(const std::string& name) const {
        const auto events = services::TrackingManager::Instance()->QueuedEventNames();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // From a lost level: played again as level 3 and won, so the roulette is offered.
    void RestartAndWinTheRouletteLevel() {
        menu->OnRestart();
        UntilPlaying();
        UnlockAllLooksBut(20);
        progress::GameDataController::OnPlayGame(3);
        menu->onEnter();
        Decide(true);
    }
    // Every look but `left` unlocked (with none, all are).
    static void UnlockAllLooksBut(int left) {
        progress::GameDataController::gameData.ListCharater.clear();
        for (int body = 0; body < progress::Constant::MAX_BODY; ++body)
            for (int hat = 0; hat < progress::Constant::MAX_HAT; ++hat)
                if (body * progress::Constant::MAX_HAT + hat >= left)
                    progress::GameDataController::gameData.ListCharater.push_back({body, hat});
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::optional<app::PlaySession> session;
    core::GameController* game = nullptr;
    foundation::StateMachine* screens = nullptr;
    ui::MenuInGame* menu = nullptr;
};
