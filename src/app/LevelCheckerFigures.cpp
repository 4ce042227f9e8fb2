#include "app/LevelCheckerFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace app {

namespace {

std::string LevelList(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) {
        if (!text.empty()) text += ' ';
        text += std::to_string(level);
    }
    return text;
}

// The limit as a count of the levels checked: at most, or at least.
int Allowed(const PuzzleLimit& limit, int levels) { return static_cast<int>(std::floor(limit.share * levels + 1e-9)); }
int Needed(const PuzzleLimit& limit, int levels) { return static_cast<int>(std::ceil(limit.share * levels - 1e-9)); }

const char* Verdict(bool within, const PuzzleLimit& limit) {
    if (within) return "within the limit";
    return limit.enforced ? "LIMIT BROKEN" : "over the limit (measured, not yet enforced)";
}

}  // namespace

std::vector<ModeFigures> MeasureModes(const std::vector<LevelCheck>& checks) {
    std::map<bool, ModeFigures> modes;
    for (const LevelCheck& check : checks) {
        if (!check.missing.empty()) continue;
        ModeFigures& m = modes[check.destructive];
        m.destructive = check.destructive;
        ++m.levels;
        std::vector<Trial> winners;
        bool fingerMissed = false, startMissed = false;
        for (const auto& [run, f] : check.trials) {
            ++m.runs;
            const bool won = f.error.empty() && f.outcome == "win";
            if (f.error.empty() && f.outcome == "none" && !(IsPlainStroke(run.trial) && f.strokeAt.empty()))
                ++m.undecided;
            if (run.trial == Trial::Hint && run.finger) {
                ++m.fingerTries;
                m.fingerWins += won;
                fingerMissed |= !won;
            } else if (run.trial == Trial::Hint) {
                startMissed |= !won;
            } else if (IsPlainStroke(run.trial) && won &&
                       std::find(winners.begin(), winners.end(), run.trial) == winners.end()) {
                winners.push_back(run.trial);
            }
            if (IsPlainStroke(run.trial)) {
                // By value: the browser's compiler captures no structured binding.
                const Trial trial = run.trial;
                auto entry = std::find_if(m.strokeWins.begin(), m.strokeWins.end(),
                                          [trial](const auto& e) { return e.first == trial; });
                if (entry == m.strokeWins.end()) entry = m.strokeWins.insert(m.strokeWins.end(), {run.trial, {}});
                if (won && (entry->second.empty() || entry->second.back() != check.level))
                    entry->second.push_back(check.level);
            }
        }
        if (static_cast<int>(winners.size()) >= kManyStrokes) m.manyStrokes.push_back(check.level);
        if (fingerMissed) m.fingerMisses.push_back(check.level);
        if (startMissed) m.startMisses.push_back(check.level);
    }
    std::vector<ModeFigures> figures;
    for (auto& [destructive, m] : modes) figures.push_back(std::move(m));
    return figures;
}

FiguresReport ReportFigures(const ModeFigures& m, const PuzzleLimits& limits) {
    FiguresReport report;
    const std::string head = m.destructive ? "destroy: " : "save: ";
    char text[256];
    auto add = [&](bool within, const PuzzleLimit& limit, const std::string& line) {
        report.lines.push_back(head + line + " - " + Verdict(within, limit));
        report.broken |= !within && limit.enforced;
    };

    std::string each;
    const std::pair<Trial, std::vector<int>>* worst = nullptr;
    for (const auto& entry : m.strokeWins) {
        each += (each.empty() ? "" : ", ") + std::string(TrialName(entry.first)) + " " +
                std::to_string(entry.second.size());
        if (!worst || entry.second.size() > worst->second.size()) worst = &entry;
    }
    if (worst) {
        report.lines.push_back(head + "levels each plain stroke wins: " + each);
        const int allowed = Allowed(limits.strokeWins, m.levels);
        std::snprintf(text, sizeof text, "the most levels one plain stroke wins: %zu of %d, %s (limit %d)",
                      worst->second.size(), m.levels, TrialName(worst->first), allowed);
        add(static_cast<int>(worst->second.size()) <= allowed, limits.strokeWins, text);
        const int many = Allowed(limits.manyStrokes, m.levels);
        std::snprintf(text, sizeof text, "levels that fall to %d or more plain strokes: %zu (limit %d)", kManyStrokes,
                      m.manyStrokes.size(), many);
        add(static_cast<int>(m.manyStrokes.size()) <= many, limits.manyStrokes,
            text + (m.manyStrokes.empty() ? "" : ": " + LevelList(m.manyStrokes)));
    }
    if (m.fingerTries > 0) {
        const int safe = m.levels - static_cast<int>(m.fingerMisses.size());
        const int needed = Needed(limits.fingerSafe, m.levels);
        std::snprintf(text, sizeof text,
                      "hints that win every finger's-error try: %d of %d (limit %d), %d of %d tries won", safe,
                      m.levels, needed, m.fingerWins, m.fingerTries);
        add(safe >= needed, limits.fingerSafe,
            text + (m.fingerMisses.empty() ? "" : "; missed: " + LevelList(m.fingerMisses)));
    }
    {
        const int steady = m.levels - static_cast<int>(m.startMisses.size());
        std::snprintf(text, sizeof text, "hints that win exactly traced from every start, %.1f to %.1f s: %d of %d",
                      kHintStartSeconds, kHintLatestStart, steady, m.levels);
        add(steady >= Needed(limits.everyStart, m.levels), limits.everyStart,
            text + (m.startMisses.empty() ? "" : std::string("; lost from some start: ") + LevelList(m.startMisses)));
    }
    std::snprintf(text, sizeof text, "runs left undecided: %.0f%% (%d of %d)",
                  m.runs ? 100.0 * m.undecided / m.runs : 0.0, m.undecided, m.runs);
    report.lines.push_back(head + text);
    return report;
}

}  // namespace app
