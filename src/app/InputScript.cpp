/*
 * Reads a script from JSON and hands its events out as time passes. Parse refuses the whole text
 * at the first bad event, then sorts what it read by time. TakeDue walks that sorted list with a
 * position that only moves forward, so an event is handed out once, and events must not be
 * reordered after the first call.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace app {

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check turns into an ordinary error.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("events") || !doc["events"].is_array()) {
        error = "a script is a JSON object with an \"events\" array";
        return std::nullopt;
    }
    InputScript script;
    int index = 0;
    for (const auto& e : doc["events"]) {
        // Events are numbered from 0 in the order of the file, since sorting comes only after the
        // loop.
        auto bad = [&](const std::string& why) {
            error = "event " + std::to_string(index) + ": " + why;
            return std::nullopt;
        };
        if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("type") || !e["type"].is_string())
            return bad("needs a number \"t\" and a string \"type\"");
        ScriptEvent ev;
        ev.t = e["t"].get<double>();
        if (ev.t < 0) return bad("\"t\" is negative");
        std::string type = e["type"];
        if (type == "down")
            ev.type = ScriptEvent::Type::Down;
        else if (type == "move")
            ev.type = ScriptEvent::Type::Move;
        else if (type == "up")
            ev.type = ScriptEvent::Type::Up;
        else if (type == "key")
            ev.type = ScriptEvent::Type::Key;
        else
            return bad("unknown type \"" + type + "\"");
        if (ev.type == ScriptEvent::Type::Key) {
            if (!e.contains("key") || !e["key"].is_string()) return bad("a key event needs \"key\"");
            ev.key = e["key"];
        } else if (ev.type != ScriptEvent::Type::Up) {
            if (!e.contains("x") || !e["x"].is_number() || !e.contains("y") || !e["y"].is_number())
                return bad("needs numbers \"x\" and \"y\"");
        }
        // Checked before the conversion because a double beyond the float range has no defined
        // result as a float: 1e39 is refused. A missing or non-numeric value passes here, since up
        // and key events need no position and the lines below skip it.
        auto fitsAFloat = [&](const char* key) {
            return !e.contains(key) || !e[key].is_number() ||
                   std::fabs(e[key].get<double>()) <= std::numeric_limits<float>::max();
        };
        if (!fitsAFloat("x") || !fitsAFloat("y")) return bad("\"x\" and \"y\" must fit a single-precision number");
        if (e.contains("x") && e["x"].is_number()) ev.x = e["x"].get<float>();
        if (e.contains("y") && e["y"].is_number()) ev.y = e["y"].get<float>();
        if (e.contains("space")) {
            const auto& space = e["space"];
            if (!space.is_string() || (space != "world" && space != "screen"))
                return bad("\"space\" is \"world\" or \"screen\"");
            ev.screenSpace = space == "screen";
        }
        script.events.push_back(ev);
        ++index;
    }
    // Stable, so events with equal times keep the order of the file: a down and an up both at 0.5
    // stay down first.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
    return script;
}

std::vector<ScriptEvent> InputScript::TakeDue(double now) {
    // Stops at the first event still to come, which is why the list must be sorted. The small
    // tolerance absorbs rounding in the clock: ten steps of 0.1 add up to slightly less than 1,
    // and an event at 1.0 is still due then.
    std::vector<ScriptEvent> due;
    while (next_ < events.size() && events[next_].t <= now + 1e-9) due.push_back(events[next_++]);
    return due;
}

}  // namespace app
