#pragma once
// A play session for the play tests, on a fresh store, with a drawing controller whose updates
// are counted. With the loader the scene starts as the game does; without it the in-game screen
// is made and shown by hand.
#include <algorithm>
#include <string>
#include <vector>

#include "ads/ScriptedMediation.h"
#include "engine/physics/BoxCollider2D.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "support/SessionFixture.h"
#include "ui/MenuController.h"

// Counts the frames on which the play controller lets the player draw.
class CountingDrawController : public ::drawing::StrokeController {
public:
    void GameUpdate(float) override { ++updates; }
    int updates = 0;
};

// Made before the session that uses it, and gone after it.
struct ScriptedAds {
    ::ads::ScriptedMediation ads;  // no ad is ready until a test says so
};

class PlayFixture : protected ScriptedAds, public SessionFixture {
protected:
    PlayFixture() : SessionFixture("levels/play", CountingSession(ads)) {
        draw = static_cast<CountingDrawController*>(SessionFixture::draw);
        menuController = session->menuController;
    }

    // Makes and shows the in-game screen as the screen maker would, with no loader in the scene.
    void StartWithoutLoader() {
        Frame();  // the controller's start-up: progression loaded
        menuController->GameStart();
        menu = ui::MenuInGame::Instance();
        ASSERT_NE(menu, nullptr);
        screens->PushState(menu);
    }

    // Starts as the game does and plays `level` until its load is done.
    void StartAndPlay(int level) {
        loader = session->AddLoader();
        UntilScreensAreMade();
        menu = ui::MenuInGame::Instance();
        PlayUntilLoaded(level, progress::Constant::IS_DESTRUCTIVE());
        ASSERT_EQ(game->GameStatus(), core::GameController::STATUS_PLAYING);
    }

    // The player's one shape, a bar held still under (0, 3), placed as a finished stroke is.
    void PlaceBarUnderTheObstacle() {
        engine::GameObject* shape = scene.CreateObject("DrawHoder(Clone)");
        shape->tag = "Obstacle";
        shape->transform().localPosition = {0, 2};
        shape->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.4f});
        draw->isStartFailing = true;
        draw->placedShapeCount = 1;
    }

    std::vector<std::string> Events() const { return services::TrackingManager::Instance()->QueuedEventNames(); }
    bool Sent(const std::string& name) const {
        const auto events = Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // Events whose name starts with `prefix`.
    int SentStartingWith(const std::string& prefix) const {
        const auto events = Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

    // The session's drawing controller, which only counts.
    CountingDrawController* draw = nullptr;
    ui::MenuController* menuController = nullptr;
    ui::MenuInGame* menu = nullptr;

private:
    // No loader until a test starts one; a drawing controller that counts its updates.
    static app::PlaySessionDef CountingSession(::ads::ScriptedMediation& ads) {
        app::PlaySessionDef def;
        def.adMediation = &ads;
        def.withLoader = false;
        def.drawing = [](engine::Scene& scene) {
            return scene.CreateObject("DrawController")->AddComponent<CountingDrawController>();
        };
        return def;
    }
};
