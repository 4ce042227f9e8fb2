#include "app/GameContent.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/platform/Log.h"
#include "locale_audio/Localization.h"
#include "core/GameController.h"
#include "drawing/ZentrikDrawController.h"
#include "drawing/ZentrikDrawObject.h"
#include "engine/physics/Collider2D.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"

namespace {
// The English table, unless a language is loaded already.
void LoadEnglishTexts(const CommandLine& options) {
    if (!Localization::content.empty()) return;
    const std::filesystem::path assets = options.assetsDir.empty() ? App::DefaultAssetsDir() : std::filesystem::path(options.assetsDir);
    const std::filesystem::path path = assets / "StreamingAssets" / "Localizations" / "EN.txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log(engine::LogLevel::Warning, "no texts at " + path.string() + ": ids are shown");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Localization::LoadTable(text.str());
}
}  // namespace

void GameContent::Build(engine::Scene& scene, const CommandLine& options) {
    if (options.destructive) Constant::SetIS_DESTRUCTIVE(*options.destructive);
    destructive_ = Constant::IS_DESTRUCTIVE();
    LoadEnglishTexts(options);
    PlaySessionDef def;
    // --level starts straight in that level; a plain start opens with the splash.
    def.playOnStart = options.level.has_value();
    def.firstLevel = options.level;
    def.splash = !options.level;
    session_ = std::make_unique<PlaySession>(scene, def);
}

LevelOutcome GameContent::Outcome() const {
    LevelOutcome o;
    o.destructive = destructive_;
    if (auto* tracking = Zentrik::SDK::TrackingManager::Instance()) o.events = tracking->QueuedEventNames();
    if (auto* draw = Zentrik::UI::ZentrikDrawController::Instance())
        for (Zentrik::UI::ZentrikDrawObject* shape : draw->DrawObjects())
            if (auto* collider = shape->GetComponent<engine::Collider2D>()) {
                engine::Vec2 c = collider->Bounds().Center();
                o.shapes.emplace_back(c.x, c.y);
            }
    const GameController* game = GameController::Instance();
    if (!game) return o;
    o.level = GameDataController::CurrentLevelID();
    o.status = game->GameStatus();
    if (const auto& result = game->Result()) {
        o.outcome = result->isPass ? "win" : "lose";
        o.time = result->time;
    }
    return o;
}
