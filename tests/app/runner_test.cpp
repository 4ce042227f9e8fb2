#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/App.h"
#include "support/TempDir.h"

using namespace app;

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real binary, headless, keeping its data under `dir`.
std::string Nubbo(const std::filesystem::path& dir, const std::string& args) {
    return std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() + " " + args +
           " 2>/dev/null";
}

// Runs it and returns its report.
nlohmann::json RunNubbo(const std::filesystem::path& dir, const std::string& args) {
    auto report = dir / "report.json";
    std::string cmd = Nubbo(dir, "--report " + report.string() + " " + args);
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return nlohmann::json::parse(Slurp(report), nullptr, false);
}

// The report's events of the level's own progress, without the ad service's.
nlohmann::json LevelEvents(const nlohmann::json& report) {
    nlohmann::json events = nlohmann::json::array();
    for (const auto& name : report["events"]) {
        const std::string text = name.get<std::string>();
        if (text.starts_with("level_") || text.starts_with("completed_level_") || text.starts_with("failed_level_"))
            events.push_back(text);
    }
    return events;
}
}  // namespace

const std::string kWinThenNext = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/runner/level1_win_then_next.json";

TEST(Runner, SameScriptAndSeedGiveTheSameReport) {
    testsupport::TempDir first, second;
    // Mid-level, while the drawn shape and the boulder are still moving.
    std::string args = "--level 1 --seed 42 --seconds 4.5 --script " + kWinThenNext;
    nlohmann::json a = RunNubbo(first.Path(), args);
    nlohmann::json b = RunNubbo(second.Path(), args);
    ASSERT_FALSE(a.is_discarded());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a["digest"].get<std::string>().size(), 16u);
}

TEST(Runner, ADrawnShapeWinsLevelOneAndNextPlaysLevelTwo) {
    testsupport::TempDir dir;
    nlohmann::json report = RunNubbo(dir.Path(), "--level 1 --mode save --seconds 11 --script " + kWinThenNext);
    ASSERT_FALSE(report.is_discarded());
    const auto& events = report["events"];
    auto sent = [&](const char* name) { return std::find(events.begin(), events.end(), name) != events.end(); };
    EXPECT_TRUE(sent("completed_level_1"));
    EXPECT_TRUE(sent("level_attempts_2"));
    EXPECT_EQ(report["level"], 2);
    EXPECT_EQ(report["status"], 1);
    const auto& log = report["log"];
    EXPECT_NE(std::find(log.begin(), log.end(), "[Zentrik]Pass the level by save the nubbo"), log.end());
}

TEST(Runner, RefusesABrokenScriptWithExitOne) {
    // A space that is not a string once ended the program with an uncaught exception.
    for (const char* text : {"{ not json", R"({"events":[{"t":0.1,"type":"down","x":0,"y":0,"space":null}]})"}) {
        testsupport::TempDir dir;
        std::ofstream(dir.Path() / "bad.json") << text;
        const int status =
            std::system(Nubbo(dir.Path(), "--seconds 1 --script " + (dir.Path() / "bad.json").string()).c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
    }
}

TEST(Runner, AScreenshotThatIsNotWrittenFailsTheRun) {
    testsupport::TempDir dir;
    // No such folder to write into (and without a display, no renderer at all).
    std::string shot = (dir.Path() / "missing" / "shot.png").string();
    EXPECT_NE(std::system(Nubbo(dir.Path(), "--seconds 0.2 --screenshot " + shot + " --at 0").c_str()), 0);
}

TEST(Runner, AScreenshotAtTheStartShowsTheFirstFrame) {
    // The renderer is made while the first frame is set up: it must be there for that frame's shot.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    testsupport::TempDir dir;
    const std::string shot = (dir.Path() / "first.png").string();
    EXPECT_EQ(std::system(Nubbo(dir.Path(), "--level 1 --seconds 0.1 --screenshot " + shot + " --at 0").c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(Runner, AScreenshotRunDrawsEveryFrameInFlatMemory) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // The peak memory of one run, its shell and all, in megabytes.
    auto peak = [](const std::string& cmd) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        return usage.ru_maxrss / 1024;
    };
    testsupport::TempDir shortRun, longRun;
    // A sanitized build keeps freed memory aside for a while; without that it compares as any other.
    const std::string asan = std::string("ASAN_OPTIONS=") +
                             (std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                             ":quarantine_size_mb=0 ";
    auto run = [&](const testsupport::TempDir& dir, const char* seconds) {
        return asan + Nubbo(dir.Path(), "--level 1 --mode save --play-hint --screenshot " +
                                            (dir.Path() / "shot.png").string() + " --at 1 --seconds " + seconds);
    };
    // Ten seconds more of drawing: the hint, the falling shape, the win panel's particles.
    const long shortPeak = peak(run(shortRun, "2")), longPeak = peak(run(longRun, "12"));
    EXPECT_LT(longPeak - shortPeak, 40) << shortPeak << " MB after 2 s, " << longPeak << " MB after 12 s";
}

namespace {
// Records the lifecycle calls and asks the app to quit on its third frame.
struct LifecycleRecorder : engine::Component {
    App* app;
    std::vector<std::string>* log;
    int frames = 0;
    LifecycleRecorder(App* a, std::vector<std::string>* l) : app(a), log(l) {}
    void Update() override {
        if (++frames == 3) app->OnQuitRequested();
    }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

struct RecorderContent : SceneContent {
    App** app;
    std::vector<std::string>* log;
    RecorderContent(App** a, std::vector<std::string>* l) : app(a), log(l) {}
    void Build(engine::Scene& scene, const CommandLine&) override {
        scene.CreateObject("recorder")->AddComponent<LifecycleRecorder>(*app, log);
    }
};
}  // namespace

TEST(Runner, ClosingPausesFirstThenQuits) {
    testsupport::TempDir dir;
    std::vector<std::string> log;
    CommandLine options;
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
    App* appPointer = nullptr;
    App app(options, std::make_unique<RecorderContent>(&appPointer, &log));
    appPointer = &app;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "quit"}));
}

TEST(Runner, PlaysTheLevelItWasAskedFor) {
    testsupport::TempDir dir;
    nlohmann::json report = RunNubbo(dir.Path(), "--level 1 --mode save --seconds 3");
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["mode"], "save");
    EXPECT_EQ(report["status"], 1);
    EXPECT_EQ(report["outcome"], "none");
    EXPECT_EQ(LevelEvents(report), nlohmann::json::array({"level_attempts_1"}));
}

TEST(Runner, DestructiveLevelWithoutObstaclesIsLostRightAfterLoading) {
    testsupport::TempDir dir;
    std::string resources = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/runner";
    nlohmann::json report = RunNubbo(dir.Path(), "--level 1 --mode destroy --seconds 3 --resources " + resources);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["outcome"], "lose");
    EXPECT_EQ(report["status"], 2);
    const auto& log = report["log"];
    EXPECT_NE(std::find(log.begin(), log.end(), "[Zentrik]Destructive level no destructive object"), log.end());
    EXPECT_EQ(LevelEvents(report), nlohmann::json::array({"level_attempts_1", "failed_level_1"}));
}

TEST(Runner, ProgressSurvivesTheNextRunEvenAfterAKill) {
    testsupport::TempDir dir;
    // A clean end, then a run that is killed while it plays: both leave their level stored.
    RunNubbo(dir.Path(), "--level 4 --seconds 1");
    EXPECT_EQ(RunNubbo(dir.Path(), "--seconds 1")["level"], 4);

    std::string cmd = Nubbo(dir.Path(), "--level 3") + " & pid=$!; sleep 2; kill -9 $pid; wait $pid; true";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(RunNubbo(dir.Path(), "--seconds 1")["level"], 3);
}

// Strokes on a plain level (a platform whose top is at y -3.15, the hero at the far left),
// read back from the report's drawn shapes.
TEST(Runner, ScriptedStrokesBecomeShapesOrNothing) {
    struct Case {
        const char* script;
        double seconds;
        size_t shapes;
        float x, y;  // centre of the one shape, when there is one
    };
    const Case cases[] = {
        {"tap", 3.2, 0, 0, 0},
        {"u_stroke", 5, 1, 0, -2.4f},        // closed, fell and rests on the platform
        {"held_ball", 3.2, 1, 1.5f, -0.3f},  // a ball that followed the finger, now falling
        {"self_crossing", 3.2, 0, 0, 0},     // red, then removed 0.6 s after the release
        {"across_platform", 3.2, 0, 0, 0},   // stopped at the platform, refused on release
    };
    const std::string fixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/runner";
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::ostringstream args;
        args << "--level 2 --mode save --seconds " << c.seconds << " --resources " << fixtures << " --script "
             << fixtures << "/scripts/" << c.script << ".json";
        nlohmann::json report = RunNubbo(dir.Path(), args.str());
        ASSERT_FALSE(report.is_discarded()) << c.script;
        EXPECT_EQ(report["outcome"], "none") << c.script;
        ASSERT_EQ(report["shapes"].size(), c.shapes) << c.script;
        if (c.shapes == 1) {
            EXPECT_NEAR(report["shapes"][0]["x"].get<float>(), c.x, 0.15f) << c.script;
            EXPECT_NEAR(report["shapes"][0]["y"].get<float>(), c.y, 0.15f) << c.script;
        }
    }
}
