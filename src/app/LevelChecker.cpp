#include "app/LevelChecker.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "leveldata/LevelData.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <thread>

#include "app/App.h"
#include "app/LevelCheckerFigures.h"
#include "app/LevelFiguresJson.h"
#include "engine/platform/Resources.h"
#endif

namespace app {

std::vector<TrialRun> StandardTrials() {
    std::vector<TrialRun> trials;
    // The start the level first allows, a frame later, and on to the window's end.
    for (double start : {kHintStartSeconds, kHintStartSeconds + 1.0 / 60, 2.3, kHintLatestStart})
        trials.emplace_back(Trial::Hint, start);
    for (Trial trial : {Trial::NoStroke, Trial::BallOnHero, Trial::FarLine, Trial::Dot}) trials.emplace_back(trial);
    for (int k = static_cast<int>(kFirstPlainStroke); k <= static_cast<int>(kLastPlainStroke); ++k)
        for (double moment : kPlainStrokeMoments) trials.emplace_back(static_cast<Trial>(k), moment);
    return trials;
}

TrialFindings* LevelCheck::Find(Trial trial) {
    for (auto& [played, findings] : trials)
        if (played.trial == trial) return &findings;
    return nullptr;
}

// Casting const away is harmless here, as the other overload only searches and the result becomes
// const again.
const TrialFindings* LevelCheck::Find(Trial trial) const { return const_cast<LevelCheck*>(this)->Find(trial); }

std::vector<std::string> LevelCheck::Failures() const {
    const std::string head = "level " + std::to_string(level) + (destructive ? " destroy: " : " save: ");
    if (!missing.empty()) return {head + "no level file " + missing};
    std::vector<std::string> lines;
    for (const auto& [run, f] : trials) {
        const Trial trial = run.trial;
        if (!f.error.empty()) {
            lines.push_back(head + TrialName(trial) + " could not be played: " + f.error);
            continue;
        }
        switch (trial) {
            case Trial::Hint:
                // Later starts and a finger's error are measured with the figures.
                if (!run.finger && run.startAt == kHintStartSeconds && f.outcome != "win")
                    lines.push_back(head + "its hint does not win it (" + f.outcome + ")");
                break;
            case Trial::NoStroke:
                if (f.outcome == "win") lines.push_back(head + "it is won without a stroke");
                for (const std::string& fault : f.placement) lines.push_back(head + "placement: " + fault);
                for (const std::string& body : f.motion) lines.push_back(head + "early motion: " + body);
                break;
            case Trial::BallOnHero:
            case Trial::FarLine:
            case Trial::Dot:
                if (f.outcome == "win") lines.push_back(head + TrialName(trial) + " at " + f.strokeAt + " wins it");
                break;
            default:
                break;  // a plain stroke: measured with the figures
        }
    }
    return lines;
}

#ifndef __EMSCRIPTEN__

namespace {

// Handed to alarm() in the worker and quoted in the message when it runs out.
constexpr unsigned kWorkerSeconds = 120;

struct Task {
    size_t check;               // index into the checks
    size_t trial;               // index into its trials
    std::filesystem::path dir;  // the worker's own: its data folder and its findings
};

// A finger's try of a level's hint: its seed and its start, the same at every check.
TrialRun FingerTry(int level, bool destructive, int k) {
    const unsigned seed =
        static_cast<unsigned>(level) * 7919u + (destructive ? 104729u : 0u) + static_cast<unsigned>(k);
    const double spread = static_cast<double>((seed * 2654435761u) % 1000u) / 999.0;
    return TrialRun(Trial::Hint, kHintStartSeconds + spread * (kHintLatestStart - kHintStartSeconds), seed);
}

std::filesystem::path FindingsFile(const Task& task) { return task.dir / "findings.json"; }

// A worker process plays the task's trial and leaves its findings in the task's folder. Its
// own output is the game's log, of no use here.
pid_t StartWorker(const LevelCheckPlan& plan, const LevelCheck& check, const Task& task) {
    std::error_code ec;
    std::filesystem::create_directories(task.dir, ec);  // a worker without it reports no findings
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // A trial is over in well under a second; one that hangs is stopped and reported.
    alarm(kWorkerSeconds);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const TrialFindings findings = PlayTrial({plan.resourcesDir, plan.assetsDir, task.dir / "data"}, check.level,
                                             check.destructive, check.trials[task.trial].first);
    bool written = false;
    {
        std::ofstream out(FindingsFile(task), std::ios::binary | std::ios::trunc);
        out << TrialFindingsToJson(findings);
        written = static_cast<bool>(out.flush());
    }
    // Straight out: the game already took itself down, and the checker's state is not ours.
    _exit(written ? 0 : 1);
}

// Turns a worker's wait status into findings, then removes its folder. The end by SIGALRM is
// tested before other signals, because it means the time ran out and not that the game crashed.
TrialFindings FinishWorker(const Task& task, int status) {
    TrialFindings findings;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        findings.error = "the game did not finish within " + std::to_string(kWorkerSeconds) + " s";
    } else if (WIFSIGNALED(status)) {
        findings.error = "the game crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    } else {
        std::ifstream in(FindingsFile(task), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The exit code replaces the message only when the findings already hold an error; a good
        // report stays as it was read.
        findings = TrialFindingsFromJson(text.str());
        // A sanitizer ends a process with exit code 1 before it can write anything.
        if (!findings.error.empty() && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            findings.error = "the game stopped with exit code " + std::to_string(WEXITSTATUS(status));
    }
    std::error_code ec;
    std::filesystem::remove_all(task.dir, ec);
    return findings;
}

// Where the workers keep their data: in memory where there is a place for it, as the game's
// store syncs every write to the disk and a trial has no use for that.
std::filesystem::path WorkersRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A plain stroke drawn later than the first moment meets the level as it was at the first one
// when nothing has moved by then: its trial is the same as the first moment's.
bool LaterPlainStroke(const TrialRun& run) { return IsPlainStroke(run.trial) && run.startAt > kPlainStrokeMoments[0]; }

const TrialFindings* SameAtFirstMoment(const LevelCheck& check, const TrialRun& run) {
    const TrialFindings* idle = nullptr;
    for (const auto& [played, f] : check.trials)
        if (played.trial == Trial::NoStroke) idle = &f;
    if (!idle || !idle->error.empty() || idle->stillUntil <= run.startAt) return nullptr;
    for (const auto& [played, f] : check.trials)
        if (played == TrialRun(run.trial, kPlainStrokeMoments[0])) return &f;
    return nullptr;
}

}  // namespace

std::vector<LevelCheck> CheckLevels(const LevelCheckPlan& plan) {
    const std::filesystem::path assets =
        plan.assetsDir.empty() ? App::DefaultAssetsDir() : std::filesystem::path(plan.assetsDir);
    engine::Resources::SetRoots({plan.resourcesDir, assets / "Resources"});

    std::string pattern = (WorkersRoot() / "nubbo-check-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("nubbo: no folder for the level checker's workers");
        return {};
    }
    const std::filesystem::path root = pattern;

    std::vector<LevelCheck> checks;
    std::vector<Task> tasks;
    std::deque<size_t> ready;                // tasks to start
    std::vector<std::vector<size_t>> later;  // each check's later plain strokes, until the rest is played
    std::vector<int> left;                   // each check's tasks not yet played, those aside
    for (int level = plan.from; level <= plan.to; ++level)
        for (bool destructive : plan.modes) {
            LevelCheck check;
            check.level = level;
            check.destructive = destructive;
            later.emplace_back();
            left.push_back(0);
            const std::string name = leveldata::LevelResourceName(level, destructive);
            // The game would quietly play level 1 instead.
            if (!engine::Resources::Exists(name))
                check.missing = name;
            else {
                for (const TrialRun& run : plan.trials) check.trials.emplace_back(run, TrialFindings{});
                for (int k = 1; k <= plan.fingerTries; ++k)
                    check.trials.emplace_back(FingerTry(level, destructive, k), TrialFindings{});
                for (size_t t = 0; t < check.trials.size(); ++t) {
                    tasks.push_back({checks.size(), t, root / std::to_string(tasks.size())});
                    if (LaterPlainStroke(check.trials[t].first))
                        later.back().push_back(tasks.size() - 1);
                    else {
                        ready.push_back(tasks.size() - 1);
                        ++left.back();
                    }
                }
            }
            checks.push_back(std::move(check));
        }
    auto played = [&](const Task& task) {
        if (LaterPlainStroke(checks[task.check].trials[task.trial].first) || --left[task.check] > 0) return;
        for (size_t t : later[task.check]) {
            LevelCheck& check = checks[tasks[t].check];
            if (const TrialFindings* same = SameAtFirstMoment(check, check.trials[tasks[t].trial].first))
                check.trials[tasks[t].trial].second = *same;
            else
                ready.push_back(t);
        }
    };
    for (size_t c = 0; c < checks.size(); ++c)
        if (left[c] == 0) ready.insert(ready.end(), later[c].begin(), later[c].end());

    std::map<pid_t, size_t> running;  // worker -> task
    while (!ready.empty() || !running.empty()) {
        while (!ready.empty() && static_cast<int>(running.size()) < std::max(1, plan.jobs)) {
            const Task& task = tasks[ready.front()];
            const pid_t pid = StartWorker(plan, checks[task.check], task);
            if (pid < 0) {
                if (running.empty()) {  // nothing will free a slot: give up on the rest
                    std::perror("nubbo: cannot start a level checker worker");
                    while (!ready.empty()) {
                        const Task& left = tasks[ready.front()];
                        ready.pop_front();
                        checks[left.check].trials[left.trial].second.error = "no worker process could be started";
                        played(left);
                    }
                }
                break;
            }
            running[pid] = ready.front();
            ready.pop_front();
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        auto found = running.find(done);
        if (found == running.end()) continue;
        const Task& task = tasks[found->second];
        running.erase(found);
        checks[task.check].trials[task.trial].second = FinishWorker(task, status);
        played(task);
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return checks;
}

int RunLevelChecker(const CommandLine& options) {
    LevelCheckPlan plan;
    plan.resourcesDir = options.resourcesDir;
    plan.assetsDir = options.assetsDir;
    plan.from = options.fromLevel;
    plan.to = options.toLevel;
    if (options.destructive) plan.modes = {*options.destructive};
    plan.jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    const std::vector<LevelCheck> checks = CheckLevels(plan);
    int hintsWon = 0, wonIdle = 0, wrongWins = 0, placement = 0, motion = 0, failed = 0;
    for (const LevelCheck& check : checks) {
        const std::vector<std::string> lines = check.Failures();
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
        if (!lines.empty()) ++failed;
        for (const auto& [run, f] : check.trials) {
            const bool won = f.error.empty() && f.outcome == "win";
            if (run == TrialRun(Trial::Hint))
                hintsWon += won;
            else if (run.trial == Trial::NoStroke)
                wonIdle += won;
            else if (run.trial != Trial::Hint && !IsPlainStroke(run.trial))
                wrongWins += won;
            placement += static_cast<int>(f.placement.size());
            motion += static_cast<int>(f.motion.size());
        }
    }
    StoredModes stored;
    for (bool destructive : plan.modes) stored[destructive] = ReadStoredLevels(destructive);
    const std::vector<ModeFigures> modes = MeasureModes(checks, stored);
    bool broken = false;
    for (const ModeFigures& mode : modes) {
        const FiguresReport report = ReportFigures(mode, LimitsOf(mode.destructive));
        for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
        broken |= report.broken;
    }
    bool written = true;
    if (!options.figuresJson.empty()) {
        std::ofstream out(options.figuresJson, std::ios::binary | std::ios::trunc);
        out << FiguresToJson(modes);
        written = static_cast<bool>(out.flush());
        if (!written) std::fprintf(stderr, "nubbo: could not write the figures to %s\n", options.figuresJson.c_str());
    }
    std::printf(
        "levels checked: %zu, hints won: %d, won without a stroke: %d, wrong strokes that won: %d, placement faults: "
        "%d, "
        "early motion: %d, levels failed: %d\n",
        checks.size(), hintsWon, wonIdle, wrongWins, placement, motion, failed);
    return checks.empty() || failed > 0 || broken || !written ? 1 : 0;
}

#endif

}  // namespace app
