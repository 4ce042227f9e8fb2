/*
 * Plays one trial of a level in the real game, headless, and carries its findings to and from
 * JSON. PlayTrial wraps the game's content in a WatchedGame and runs an App over it; the
 * LevelWatch added to the scene writes into the same TrialFindings that PlayTrial returns. The
 * outcome is read from the game once the run is over.
 */
#include "app/LevelTrial.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/GameContent.h"
#include "app/LevelWatch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace app {

namespace {

// The game, with a watch on the level.
class WatchedGame final : public SceneContent {
public:
    WatchedGame(int level, bool destructive, const TrialRun& run, TrialFindings& findings)
        : level_(level), destructive_(destructive), run_(run), findings_(findings) {}

    App* app = nullptr;  // the run that shows it, set before it runs

    // The game is built first because the watch takes its session, and `app` is dereferenced here,
    // so it must be set by then.
    void Build(engine::Scene& scene, const CommandLine& options) override {
        game_.Build(scene, options);
        scene.CreateObject("LevelWatch")
            ->AddComponent<LevelWatch>(level_, destructive_, run_, *app, findings_, *game_.Session());
    }
    LevelOutcome Outcome() const override { return game_.Outcome(); }

private:
    GameContent game_;
    int level_;
    bool destructive_;
    TrialRun run_;
    // Belongs to PlayTrial, which declares it ahead of the App so that it outlives this content.
    TrialFindings& findings_;
};

}  // namespace

// The figures' JSON uses these words as keys too, so no two trials may share a name. The switch
// has no default, which lets a compiler warn of an enumerator without a case; "?" is left for
// values outside the enum.
const char* TrialName(Trial trial) {
    switch (trial) {
        case Trial::Hint:
            return "its hint";
        case Trial::NoStroke:
            return "no stroke";
        case Trial::BallOnHero:
            return "a ball dropped on the hero";
        case Trial::FarLine:
            return "a line far from everything";
        case Trial::Dot:
            return "a small dot far from everything";
        case Trial::Roof:
            return "a roof over the hero";
        case Trial::Tent:
            return "a tent over the hero";
        case Trial::WallLeft:
            return "a wall on the hero's left";
        case Trial::WallRight:
            return "a wall on the hero's right";
        case Trial::BoxBeside:
            return "a box beside the hero";
        case Trial::CupBeside:
            return "a cup beside the hero";
        case Trial::BallAbove:
            return "a ball above the hero";
        case Trial::BallBeside:
            return "a ball beside the hero";
        case Trial::MiddleBar:
            return "a bar across the middle";
        case Trial::CornerBlob:
            return "a blob in a corner";
        case Trial::StraightLine:
            return "a straight line over the hero";
        case Trial::ShoulderBall:
            return "a ball on an obstacle's far shoulder";
        case Trial::RampUnder:
            return "a ramp under an obstacle";
        case Trial::BigBlob:
            return "a big blob over the hero";
        case Trial::SlopeBeside:
            return "a slope beside the hero";
        case Trial::PillarUnder:
            return "a pillar under an obstacle";
        case Trial::BallOnNearest:
            return "a ball dropped on the nearest thing";
        case Trial::PushBag:
            return "a slab pushed against the bag";
    }
    return "?";
}

// Rests on the order of the enum: whatever is declared from Roof on counts as plain, so Roof does
// and Dot, just before it, does not.
bool IsPlainStroke(Trial trial) { return trial >= kFirstPlainStroke; }

std::string TrialFindingsToJson(const TrialFindings& f) {
    nlohmann::json j = {{"outcome", f.outcome},   {"placement", f.placement}, {"motion", f.motion},
                        {"strokeAt", f.strokeAt}, {"error", f.error},         {"stillUntil", f.stillUntil}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TrialFindings TrialFindingsFromJson(std::string_view text) {
    TrialFindings f;
    // The last argument turns exceptions off: bad text gives a discarded value, which the next
    // test catches.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        f.error = "the trial left no findings";
        return f;
    }
    // Each key that is missing falls back to the value a fresh TrialFindings starts with.
    f.outcome = j.value("outcome", "none");
    f.placement = j.value("placement", std::vector<std::string>{});
    f.motion = j.value("motion", std::vector<std::string>{});
    f.strokeAt = j.value("strokeAt", "");
    f.error = j.value("error", "");
    f.stillUntil = j.value("stillUntil", kTrialSeconds);
    return f;
}

TrialFindings PlayTrial(const TrialSetup& setup, int level, bool destructive, const TrialRun& run) {
    TrialFindings findings;
    // The run's last error says why it could not play, should it stop.
    std::string lastError;
    // The sink writes to a local by reference, so it has to be removed before this function
    // returns. Each error replaces the one before.
    const int sink = engine::AddLogSink([&](engine::LogLevel severity, const std::string& line) {
        if (severity == engine::LogLevel::Error) lastError = line;
    });
    {
        // The block ends the App's life before the sink is removed, so an error logged while it
        // shuts down still finds lastError alive.
        CommandLine options;
        options.headless = true;
        options.dataDir = setup.dataDir.string();
        options.resourcesDir = setup.resourcesDir;
        options.assetsDir = setup.assetsDir;
        options.level = level;
        options.destructive = destructive;
        options.seconds = kTrialSeconds;
        auto content = std::make_unique<WatchedGame>(level, destructive, run, findings);
        // Taken before the move, which hands over ownership but leaves the object where it is.
        WatchedGame* game = content.get();
        App app(options, std::move(content));
        game->app = &app;
        // The watch's own error comes first, then the last logged error, then the general words.
        // "the level has no hint", say, is not overwritten by a later log line.
        if (app.Run() != 0 && findings.error.empty()) findings.error = lastError.empty() ? "the run failed" : lastError;
        findings.outcome = game->Outcome().outcome;
    }
    engine::RemoveLogSink(sink);
    return findings;
}

}  // namespace app
