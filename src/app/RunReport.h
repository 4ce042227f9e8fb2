#pragma once
// What a run writes with --report: the level's outcome, the tracking events sent and every
// log line, as JSON. The scene that was assembled says how the level stands.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"

namespace app {

struct LevelOutcome {
    std::optional<int> level;
    bool destructive = false;
    std::string outcome = "none";  // "win", "lose" or "none"
    int status = 0;
    std::optional<double> time;  // scene time when the outcome was decided
    std::vector<std::string> events;
    // Centres of the drawn shapes still in the level, in world units.
    std::vector<std::pair<float, float>> shapes;
    // What the main camera shows, in world units: a script or a test finds a world point on
    // screen through it.
    std::optional<engine::Rect> view;
};

class RunReport {
public:
    RunReport();  // starts collecting log lines
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    const std::vector<std::string>& LogLines() const { return log_; }
    // `digest` fingerprints the final scene, so two runs can be compared exactly.
    std::string ToJson(const LevelOutcome& outcome, double secondsRun, const std::string& digest) const;
    bool Write(const std::string& file, const LevelOutcome& outcome, double secondsRun,
               const std::string& digest) const;

private:
    std::vector<std::string> log_;
    int sink_;
};

}  // namespace app
