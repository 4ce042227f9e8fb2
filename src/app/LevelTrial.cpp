/*
 * Plays one trial of a level in a headless run and carries its findings to and from JSON.
 * PlayTrial wraps the ordinary game content so that a LevelWatch joins the scene, and hands both
 * the same TrialFindings by reference: the watch writes placement, motion, stroke and error while
 * the run goes on, and the outcome is added after it. The log sink must be in place before the
 * run, as its last error line explains a failed one.
 */
#include "app/LevelTrial.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/GameContent.h"
#include "app/LevelWatch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace {

// The game, with a watch on the level.
class WatchedGame final : public SceneContent {
public:
    WatchedGame(Trial trial, TrialFindings& findings) : trial_(trial), findings_(findings) {}

    App* app = nullptr;  // the run that shows it, set before it runs

    void Build(engine::Scene& scene, const CommandLine& options) override {
        game_.Build(scene, options);
        // Dereferences app, so the pointer must be set before Build is called.
        scene.CreateObject("LevelWatch")->AddComponent<LevelWatch>(trial_, *app, findings_);
    }
    LevelOutcome Outcome() const override { return game_.Outcome(); }

private:
    GameContent game_;
    Trial trial_;
    TrialFindings& findings_;
};

}  // namespace

const char* TrialName(Trial trial) {
    switch (trial) {
        case Trial::Hint: return "its hint";
        case Trial::NoStroke: return "no stroke";
        case Trial::BallOnHero: return "a ball dropped on the hero";
        case Trial::FarLine: return "a line far from everything";
        case Trial::Dot: return "a small dot far from everything";
    }
    return "?";
}

std::string TrialFindingsToJson(const TrialFindings& f) {
    nlohmann::json j = {{"outcome", f.outcome}, {"placement", f.placement}, {"motion", f.motion},
                      {"strokeAt", f.strokeAt}, {"error", f.error}};
    // Invalid UTF-8 in a finding is replaced rather than thrown on, so the record still gets
    // written.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TrialFindings TrialFindingsFromJson(std::string_view text) {
    TrialFindings f;
    // With exceptions off, broken text comes back as a discarded value and ends as an error
    // record.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        f.error = "the trial left no findings";
        return f;
    }
    f.outcome = j.value("outcome", "none");
    f.placement = j.value("placement", std::vector<std::string>{});
    f.motion = j.value("motion", std::vector<std::string>{});
    f.strokeAt = j.value("strokeAt", "");
    f.error = j.value("error", "");
    return f;
}

TrialFindings PlayTrial(const TrialSetup& setup, int level, bool destructive, Trial trial) {
    TrialFindings findings;
    // The run's last error says why it could not play, should it stop.
    std::string lastError;
    const int sink = engine::AddLogSink([&](engine::LogLevel severity, const std::string& line) {
        if (severity == engine::LogLevel::Error) lastError = line;
    });
    {
        CommandLine options;
        options.headless = true;
        options.dataDir = setup.dataDir.string();
        options.resourcesDir = setup.resourcesDir;
        options.assetsDir = setup.assetsDir;
        options.level = level;
        options.destructive = destructive;
        options.seconds = kTrialSeconds;
        options.playHint = trial == Trial::Hint;
        auto content = std::make_unique<WatchedGame>(trial, findings);
        // Ownership moves into App on the next line; this pointer is valid only while app lives.
        WatchedGame* game = content.get();
        App app(options, std::move(content));
        game->app = &app;
        // An error the watch has already noted is more precise than the log, so it is kept.
        if (app.Run() != 0 && findings.error.empty()) findings.error = lastError.empty() ? "the run failed" : lastError;
        findings.outcome = game->Outcome().outcome;
    }
    // The sink refers to the local lastError and must go before this function returns.
    engine::RemoveLogSink(sink);
    return findings;
}
