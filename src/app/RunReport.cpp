/*
 * Collects log lines for as long as the object lives and joins them to a level's outcome as JSON,
 * either as a string or written to a file.
 */
#include "app/RunReport.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace app {

RunReport::RunReport()
    : sink_(engine::AddLogSink([this](engine::LogLevel, const std::string& line) { log_.push_back(line); })) {}

// The sink's lambda holds `this` and appends to log_, so it has to go before the members are
// destroyed.
RunReport::~RunReport() { engine::RemoveLogSink(sink_); }

std::string RunReport::ToJson(const LevelOutcome& o, double secondsRun, const std::string& digest) const {
    nlohmann::ordered_json j;
    // An unset level or time stays in the report as null, while an unset view leaves its key out.
    j["level"] = o.level ? nlohmann::ordered_json(*o.level) : nlohmann::ordered_json();
    j["mode"] = o.destructive ? "destroy" : "save";
    j["outcome"] = o.outcome;
    j["status"] = o.status;
    j["time"] = o.time ? nlohmann::ordered_json(*o.time) : nlohmann::ordered_json();
    j["seconds"] = secondsRun;
    j["digest"] = digest;
    j["events"] = o.events;
    j["shapes"] = nlohmann::ordered_json::array();
    for (auto [x, y] : o.shapes) j["shapes"].push_back({{"x", x}, {"y", y}});
    if (o.view) j["view"] = {{"x", o.view->x}, {"y", o.view->y}, {"width", o.view->width}, {"height", o.view->height}};
    j["log"] = log_;
    // Replace invalid UTF-8 rather than throw: log lines may carry bytes from outside.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool RunReport::Write(const std::string& file, const LevelOutcome& outcome, double secondsRun,
                      const std::string& digest) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToJson(outcome, secondsRun, digest) << '\n';
    // Closing flushes the buffer, so the test below catches a late write error as well as a failed
    // open.
    out.close();
    if (!out) {
        engine::Log(engine::LogLevel::Error, "could not write the report " + file);
        return false;
    }
    return true;
}

}  // namespace app
