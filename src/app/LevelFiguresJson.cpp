/*
 * Turns the measured figures of each mode into one indented JSON text. FiguresToJson walks the
 * modes in the order given, sets each mode's totals against the limits for its kind of play, and
 * passes each checked level to LevelToJson for its own entry under "levels".
 */
#include "app/LevelFiguresJson.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

nlohmann::json LevelToJson(const LevelFigures& l) {
    nlohmann::json strokes = nlohmann::json::array();
    for (Trial trial : l.strokeWins) strokes.push_back(TrialName(trial));
    nlohmann::json j = {
        {"level", l.level},           {"plainStrokesThatWin", strokes}, {"fingerTries", l.fingerTries},
        {"fingerWins", l.fingerWins}, {"startsLost", l.startsLost},     {"runs", l.runs},
        {"undecided", l.undecided},   {"sameHintAs", l.sameHint},       {"sameLayoutAs", l.sameLayout},
        {"kinds", l.kinds},           {"failures", l.failures},
    };
    // The key is left out when nothing is set, so a reader has to test for it.
    if (l.teaches) j["teaches"] = *l.teaches;
    return j;
}

}  // namespace

std::string FiguresToJson(const std::vector<ModeFigures>& modes) {
    nlohmann::json out = {{"modes", nlohmann::json::array()}};
    for (const ModeFigures& m : modes) {
        // Begun as an object, so a mode without figures gives {} rather than null.
        nlohmann::json figures = nlohmann::json::object();
        for (const Figure& f : MeasuredFigures(m, LimitsOf(m.destructive)))
            figures[f.key] = {{"value", f.value},
                              {f.atLeast ? "atLeast" : "atMost", f.limit},
                              {"within", f.within},
                              {"enforced", f.enforced}};
        nlohmann::json each = nlohmann::json::object();
        // The trial's wording is the key here, so rewording it in TrialName changes what a reader
        // must look up.
        for (const auto& [trial, won] : m.strokeWins) each[TrialName(trial)] = won;
        nlohmann::json levels = nlohmann::json::array();
        for (const LevelFigures& l : m.perLevel) levels.push_back(LevelToJson(l));
        out["modes"].push_back({{"mode", m.destructive ? "destroy" : "save"},
                                {"levelsChecked", m.levels},
                                {"levelsInMode", m.modeLevels},
                                {"runs", m.runs},
                                {"undecided", m.undecided},
                                {"figures", figures},
                                {"levelsEachPlainStrokeWins", each},
                                {"levels", levels}});
    }
    // Without the replace handler, dump would throw on a string that is not valid UTF-8.
    return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace app
