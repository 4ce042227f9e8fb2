/*
 * Plays each trial of each level in a forked worker process, so a crash or a hang costs one trial
 * and not the whole check. CheckLevels lists the tasks, keeps up to the allowed number of workers
 * running and stores what each one leaves behind. Worker and checker share no memory: the findings
 * travel through a JSON file in the task's own folder. RunLevelChecker then prints what Failures
 * makes of them, adds up the totals and picks the exit code.
 */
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
#include <filesystem>
#include <map>
#include <thread>

#include "app/App.h"
#include "engine/platform/Resources.h"
#endif

// Points into trials, so the pointer holds only until that vector grows; null when the trial was
// not planned.
TrialFindings* LevelCheck::Find(Trial trial) {
    for (auto& [played, findings] : trials)
        if (played == trial) return &findings;
    return nullptr;
}

// Casting const away is harmless here, as the other overload only searches and the result becomes
// const again.
const TrialFindings* LevelCheck::Find(Trial trial) const { return const_cast<LevelCheck*>(this)->Find(trial); }

std::vector<std::string> LevelCheck::Failures() const {
    const std::string head = "level " + std::to_string(level) + (destructive ? " destroy: " : " save: ");
    // With no level file no trial was planned, so this one line is the whole report.
    if (!missing.empty()) return {head + "no level file " + missing};
    std::vector<std::string> lines;
    for (const auto& [trial, f] : trials) {
        // A trial that could not be played has no outcome to judge, so only its error is reported.
        if (!f.error.empty()) {
            lines.push_back(head + TrialName(trial) + " could not be played: " + f.error);
            continue;
        }
        switch (trial) {
            case Trial::Hint:
                if (f.outcome != "win") lines.push_back(head + "its hint does not win it (" + f.outcome + ")");
                break;
            case Trial::NoStroke:
                if (f.outcome == "win") lines.push_back(head + "it is won without a stroke");
                for (const std::string& fault : f.placement) lines.push_back(head + "placement: " + fault);
                for (const std::string& body : f.motion) lines.push_back(head + "early motion: " + body);
                break;
            // The other trials draw a wrong stroke, so a win is the failure, and strokeAt tells
            // where it was drawn.
            default:
                if (f.outcome == "win") lines.push_back(head + TrialName(trial) + " at " + f.strokeAt + " wins it");
                break;
        }
    }
    return lines;
}

#ifndef __EMSCRIPTEN__

namespace {

// Handed to alarm() in the worker and quoted in the message when it runs out.
constexpr unsigned kWorkerSeconds = 120;

// Refers to its check by index and not by pointer, because the vector of checks still grows while
// tasks are added.
struct Task {
    size_t check;  // index into the checks
    Trial trial;
    std::filesystem::path dir;  // the worker's own: its data folder and its findings
};

std::filesystem::path FindingsFile(const Task& task) { return task.dir / "findings.json"; }

// A worker process plays the task's trial and leaves its findings in the task's folder. Its
// own output is the game's log, of no use here.
pid_t StartWorker(const LevelCheckPlan& plan, const LevelCheck& check, const Task& task) {
    std::error_code ec;
    std::filesystem::create_directories(task.dir, ec);  // a worker without it reports no findings
    const pid_t pid = fork();
    // The parent leaves here with the worker's id, or with a negative value when fork failed.
    // Everything below runs in the worker, which must end in _exit and never return into the
    // checker's loop.
    if (pid != 0) return pid;
    // A trial is over in well under a second; one that hangs is stopped and reported.
    alarm(kWorkerSeconds);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const TrialFindings findings =
        PlayTrial({plan.resourcesDir, plan.assetsDir, task.dir / "data"}, check.level, check.destructive, task.trial);
    bool written = false;
    {
        std::ofstream out(FindingsFile(task), std::ios::binary | std::ios::trunc);
        out << TrialFindingsToJson(findings);
        // The flush comes before the test, so that a write failing late, as on a full disk, also
        // counts as not written.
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

}  // namespace

std::vector<LevelCheck> CheckLevels(const LevelCheckPlan& plan) {
    const std::filesystem::path assets = plan.assetsDir.empty() ? App::DefaultAssetsDir() : std::filesystem::path(plan.assetsDir);
    // Needed before the Exists calls below, which look for the level files in these roots.
    engine::Resources::SetRoots({plan.resourcesDir, assets / "Resources"});

    // mkdtemp writes the folder's real name over the X's in place, so the string must be writable
    // and is read only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "nubbo-check-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("nubbo: no folder for the level checker's workers");
        return {};
    }
    const std::filesystem::path root = pattern;

    std::vector<LevelCheck> checks;
    std::vector<Task> tasks;
    // The default plan makes 100 levels x 2 modes x 5 trials = 1000 tasks when every level file is
    // there.
    for (int level = plan.from; level <= plan.to; ++level)
        for (bool destructive : plan.modes) {
            LevelCheck check;
            check.level = level;
            check.destructive = destructive;
            const std::string name = LevelResourceName(level, destructive);
            // The game would quietly play level 1 instead.
            if (!engine::Resources::Exists(name)) check.missing = name;
            else
                for (Trial trial : plan.trials) {
                    // An empty entry goes in now, so that results arriving in any order still land
                    // in the plan's order.
                    check.trials.emplace_back(trial, TrialFindings{});
                    // checks.size() is the index this check gets when it is pushed below;
                    // tasks.size() numbers the folder, so no two workers share one.
                    tasks.push_back({checks.size(), trial, root / std::to_string(tasks.size())});
                }
            checks.push_back(std::move(check));
        }

    std::map<pid_t, size_t> running;  // worker -> task
    size_t next = 0;
    while (next < tasks.size() || !running.empty()) {
        // Fills the free slots; at least one worker is allowed even when jobs is 0 or less.
        while (next < tasks.size() && static_cast<int>(running.size()) < std::max(1, plan.jobs)) {
            const pid_t pid = StartWorker(plan, checks[tasks[next].check], tasks[next]);
            if (pid < 0) {
                if (running.empty()) {  // nothing will free a slot: give up on the rest
                    std::perror("nubbo: cannot start a level checker worker");
                    for (; next < tasks.size(); ++next)
                        checks[tasks[next].check].Find(tasks[next].trial)->error = "no worker process could be started";
                }
                // With workers still running, the same task is tried again once one of them has
                // ended.
                break;
            }
            running[pid] = next++;
        }
        // Reached after giving up: next is at the end by then, so the loop stops without waiting
        // for a child.
        if (running.empty()) continue;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        auto found = running.find(done);
        if (found == running.end()) continue;
        const Task& task = tasks[found->second];
        // Frees the slot. task refers into tasks and not into the map, so it outlives the erase.
        running.erase(found);
        *checks[task.check].Find(task.trial) = FinishWorker(task, status);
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
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    plan.jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    const std::vector<LevelCheck> checks = CheckLevels(plan);
    int hintsWon = 0, wonIdle = 0, wrongWins = 0, placement = 0, motion = 0, failed = 0;
    for (const LevelCheck& check : checks) {
        const std::vector<std::string> lines = check.Failures();
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
        // Counts a level once per mode: level 12 failing in both save and destroy adds 2.
        if (!lines.empty()) ++failed;
        for (const auto& [trial, f] : check.trials) {
            // A trial that ended in an error never counts as won.
            const bool won = f.error.empty() && f.outcome == "win";
            if (trial == Trial::Hint) hintsWon += won;
            else if (trial == Trial::NoStroke) wonIdle += won;
            else wrongWins += won;
            placement += static_cast<int>(f.placement.size());
            motion += static_cast<int>(f.motion.size());
        }
    }
    std::printf(
        "levels checked: %zu, hints won: %d, won without a stroke: %d, wrong strokes that won: %d, placement faults: %d, "
        "early motion: %d, levels failed: %d\n",
        checks.size(), hintsWon, wonIdle, wrongWins, placement, motion, failed);
    // No checks at all is a failure too, as when the workers' folder could not be made.
    return checks.empty() || failed > 0 ? 1 : 0;
}

#endif
