/*
 * Builds the game's scene and reports how play in it stands. Build fixes the mode first, then
 * makes the play session, and last the start-up services, which need the session's level loader.
 * Outcome can be asked at any time and fills in as much as exists by then, leaving the rest at its
 * defaults.
 */
#include "app/GameContent.h"

#include <filesystem>

#include "app/App.h"
#include "app/CommandLine.h"
#include "core/GameController.h"
#include "drawing/DrawnShape.h"
#include "drawing/StrokeController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "loader/LevelManager.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/Boot.h"
#include "services/CrossPromo.h"
#include "services/Messenger.h"
#include "services/SocialAccount.h"
#include "services/SyncDataManager.h"
#include "services/TrackingManager.h"

namespace app {

namespace {

// Start-up runs beside the first level: it never holds the game back.
void StartBoot(engine::Scene& scene, const CommandLine& options, ::loader::LevelManager* levels) {
    // The settings file given on the command line wins; otherwise it is looked up in the given
    // assets folder, or in the default one when none is given.
    const std::filesystem::path file =
        options.gameInfoFile.empty()
            ? (options.assetsDir.empty() ? App::DefaultAssetsDir() : std::filesystem::path(options.assetsDir)) /
                  "Settings" / "GameInfo.json"
            : std::filesystem::path(options.gameInfoFile);
    // The service objects below are created even when this load fails, so the scene has them
    // either way; they just stay unconfigured.
    auto info = services::GameInfo::Load(file);
    scene.CreateObject("FBManager")->AddComponent<services::SocialAccount>();
    scene.CreateObject("CrossPromo")->AddComponent<services::CrossPromo>();
    auto* messenger = scene.CreateObject("Messenger")->AddComponent<services::Messenger>();
    auto* sync = scene.CreateObject("SyncDataManager")->AddComponent<services::SyncDataManager>();
    auto* boot = scene.CreateObject("Boot")->AddComponent<services::Boot>();
    if (!info) return;  // Boot logs that it has no settings and runs nothing
    // These two read the settings before the last line of the function moves them into Boot, so
    // they must stay ahead of it.
    sync->Configure(*info);
    messenger->Configure(*info);
    if (options.destructive) boot->KeepMode(*options.destructive);
    services::BootHooks hooks;
    // The hook may run long after this function has returned, so it holds the loader through a Ref
    // and tests it at each call. With no loader it answers false and drops the list; otherwise it
    // copies the entries into the loader's own type and answers true.
    hooks.setupStars =
        [loader = engine::Ref<::loader::LevelManager>(levels)](const std::vector<services::StarConfig>& stars) {
            if (!loader) return false;
            std::vector<::loader::StarConfig> list;
            for (const auto& s : stars) list.push_back({s.position, s.LevelName});
            loader->OnSetupStars(list);
            return true;
        };
    boot->Configure(std::move(*info), std::move(hooks));
}

}  // namespace

void GameContent::Build(engine::Scene& scene, const CommandLine& options) {
    // The mode has to be set before it is read back and before the session is made. Without --mode
    // the value read is whatever Constant already holds, and the copy kept here is what Outcome
    // reports.
    if (options.destructive) progress::Constant::SetIS_DESTRUCTIVE(*options.destructive);
    destructive_ = progress::Constant::IS_DESTRUCTIVE();
    PlaySessionDef def;
    // --level starts straight in that level; a plain start opens with the splash.
    def.playOnStart = options.level.has_value();
    def.firstLevel = options.level;
    // The designer's own resource root lives with the player's data, apart from the shipped one.
    def.designerFolder = engine::DataFolder(options.dataDir).Path() / "designer";
    def.shippedResources =
        (options.assetsDir.empty() ? App::DefaultAssetsDir() : std::filesystem::path(options.assetsDir)) / "Resources";
    def.language = options.language;
    def.splash = !options.level;
    session_ = std::make_unique<PlaySession>(scene, def);
    // Needs the session made just above, whose loader the stars hook will use.
    StartBoot(scene, options, session_->loader);
}

// Works from the outside in: before Build only the mode and the sent events are filled, and
// without a game controller the level, status and result stay at their defaults.
LevelOutcome GameContent::Outcome() const {
    LevelOutcome o;
    o.destructive = destructive_;
    if (auto* tracking = services::TrackingManager::Instance()) o.events = tracking->SentEventNames();
    if (!session_) return o;
    // Each drawn shape is reported by the centre of its collider's bounds; a shape without a
    // collider is left out, so the list can be shorter than the number of drawn objects.
    if (const drawing::StrokeController* draw = session_->draw.Get())
        for (drawing::DrawnShape* shape : draw->DrawObjects())
            if (auto* collider = shape->GetComponent<engine::Collider2D>()) {
                engine::Vec2 c = collider->Bounds().Center();
                o.shapes.emplace_back(c.x, c.y);
            }
    if (const engine::Camera* camera = session_->camera) o.view = camera->ViewRect();
    const core::GameController* game = session_->game;
    if (!game) return o;
    o.level = progress::GameDataController::CurrentLevelID();
    o.status = game->GameStatus();
    // Until the game has a result, outcome and time keep their defaults, which tells a run still
    // going from one won or lost.
    if (const auto& result = game->Result()) {
        o.outcome = result->isPass ? "win" : "lose";
        o.time = result->time;
    }
    return o;
}

}  // namespace app
