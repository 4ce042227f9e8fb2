/*
 * Turns the played trials of each level into figures per mode, holds them against limits given as
 * shares, and words the result as report lines. MeasureModes comes first: it folds each check into
 * its mode's record, then adds what the stored level files tell once that mode's levels are all in
 * and sorted. ReportFigures takes such a record, has MeasuredFigures compute each value with its
 * limit, and adds the verdicts. ModeFigures carries the state between the two stages, so the
 * figures can be measured once and reported or written out separately.
 */
#include "app/LevelCheckerFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

// Appends to a list: by appending alone, as GCC 12 misreads some string sums as overlapping copies.
void Append(std::string& list, const char* between, const std::string& item) {
    if (!list.empty()) list += between;
    list += item;
}

// The line, followed by the list after `lead` when there is one.
std::string WithList(const char* line, const char* lead, const std::string& list) {
    // The list is joined on here rather than printed into the caller's fixed buffer, as its length
    // grows with the levels it names.
    std::string text = line;
    if (!list.empty()) {
        text += lead;
        text += list;
    }
    return text;
}

std::string LevelList(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) Append(text, " ", std::to_string(level));
    return text;
}

// The pairs joined into groups of levels that are alike, e.g. "6=17=18, 7=10".
std::string GroupList(const std::vector<std::pair<int, int>>& pairs) {
    // Each pair either opens a group, extends the one that holds one of its levels, or merges two
    // groups. With 6-17, 7-10 and 17-18, the third pair finds 17 in the first group and adds 18 to
    // it, giving "6=17=18, 7=10".
    std::vector<std::vector<int>> groups;
    for (const auto& [a, b] : pairs) {
        auto holding = [&groups](int level) {
            return std::find_if(groups.begin(), groups.end(), [level](const std::vector<int>& g) {
                return std::find(g.begin(), g.end(), level) != g.end();
            });
        };
        auto ga = holding(a), gb = holding(b);
        if (ga == groups.end() && gb == groups.end()) {
            groups.push_back({a, b});
        } else if (ga == groups.end() || gb == groups.end()) {
            std::vector<int>& g = ga == groups.end() ? *gb : *ga;
            // Exactly one of the two levels has a group here, so the one added is the one without.
            g.push_back(ga == groups.end() ? a : b);
        } else if (ga != gb) {
            // The pair links two groups built apart. Growing the inner vector leaves both outer
            // iterators valid, so gb can still be erased afterwards. When ga equals gb the pair is
            // already joined and nothing is done.
            ga->insert(ga->end(), gb->begin(), gb->end());
            groups.erase(gb);
        }
    }
    // Levels are sorted inside each group first, because the sort of the groups then compares them
    // by their smallest level.
    for (std::vector<int>& g : groups) std::sort(g.begin(), g.end());
    std::sort(groups.begin(), groups.end());
    std::string text;
    for (const std::vector<int>& g : groups) {
        std::string group;
        for (int level : g) Append(group, "=", std::to_string(level));
        Append(text, ", ", group);
    }
    return text;
}

// A limit on a share of `whole` things, held against the `part` of them measured: at most so
// many may miss, wherever they lie, so a part never passes what the whole would fail.
int MostAllowed(const PuzzleLimit& limit, int whole) {
    // The small addend keeps a product that lands just under a whole number from losing one: 0.29
    // * 100 comes out as 28.999999999999996 in doubles, and must allow 29.
    return static_cast<int>(std::floor(limit.share * whole + 1e-9));
}
int LeastNeeded(const PuzzleLimit& limit, int whole, int part) {
    // The misses are counted over the whole and then all granted to the part. With a share of 0.9
    // and 100 levels, 10 may miss: a check of 30 levels needs 20, and a check of 8 needs 0, where
    // the difference would be negative. The subtraction inside ceil stops a product just above a
    // whole number from asking for one more.
    const int mayMiss = whole - static_cast<int>(std::ceil(limit.share * whole - 1e-9));
    return std::max(0, part - mayMiss);
}

const char* Verdict(const Figure& f) {
    if (f.within) return "within the limit";
    return f.enforced ? "LIMIT BROKEN" : "over the limit (measured, not yet enforced)";
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Adds one level's trials to its own record and to the mode's. It expects a fresh `level`, since
// the level's finger totals are added to the mode's at the end, and one call per level of a mode,
// since the lists of levels built after the loop are not checked for duplicates.
void Measure(const LevelCheck& check, ModeFigures& m, LevelFigures& level) {
    level.failures = check.Failures();
    bool fingerMissed = false;
    for (const auto& [run, f] : check.trials) {
        ++m.runs;
        ++level.runs;
        // A trial that ended in an error counts as not won, so for a hint it is a finger's miss or
        // a lost start.
        const bool won = f.error.empty() && f.outcome == "win";
        // A plain stroke with no recorded place is left out of the undecided ones, though it still
        // counts as a run.
        if (f.error.empty() && f.outcome == "none" && !(IsPlainStroke(run.trial) && f.strokeAt.empty())) {
            ++m.undecided;
            ++level.undecided;
        }
        if (run.trial == Trial::Hint && run.finger) {
            ++level.fingerTries;
            level.fingerWins += won;
            fingerMissed |= !won;
        } else if (run.trial == Trial::Hint) {
            // Two exact runs from the same start leave one entry; the list holds starts, not runs.
            if (!won) AddOnce(level.startsLost, run.startAt);
        } else if (IsPlainStroke(run.trial) && won) {
            AddOnce(level.strokeWins, run.trial);
        }
        if (IsPlainStroke(run.trial)) {
            // By value: the browser's compiler captures no structured binding.
            const Trial trial = run.trial;
            // The entry is made even when the stroke did not win, so a stroke that was played and
            // won nothing shows up with a count of 0.
            auto entry = std::find_if(m.strokeWins.begin(), m.strokeWins.end(),
                                      [trial](const auto& e) { return e.first == trial; });
            if (entry == m.strokeWins.end()) entry = m.strokeWins.insert(m.strokeWins.end(), {run.trial, {}});
            // One stroke is tried at several moments, but a level counts once for it. Comparing
            // with the last entry is enough because a level's trials are handled in one go: wins
            // at 2.2 and 3.6 s on level 12 add a single 12.
            if (won && (entry->second.empty() || entry->second.back() != check.level))
                entry->second.push_back(check.level);
        }
    }
    m.fingerTries += level.fingerTries;
    m.fingerWins += level.fingerWins;
    if (static_cast<int>(level.strokeWins.size()) >= kManyStrokes) m.manyStrokes.push_back(check.level);
    if (fingerMissed) m.fingerMisses.push_back(check.level);
    if (!level.startsLost.empty()) m.startMisses.push_back(check.level);
}

// What the files tell of the checked levels: their twins, their kinds, what an opener teaches.
void AddVariety(const std::vector<StoredLevel>& stored, ModeFigures& m) {
    const Variety v = MeasureVariety(stored);
    // Gives a pointer into perLevel, or null for a level that was not checked. The pointers hold
    // because perLevel does not grow in this function.
    auto find = [&m](int level) -> LevelFigures* {
        for (LevelFigures& l : m.perLevel)
            if (l.level == level) return &l;
        return nullptr;
    };
    auto pairs = [&](const std::vector<std::pair<int, int>>& all, std::vector<std::pair<int, int>>& kept,
                     std::vector<int> LevelFigures::*twins) {
        for (const auto& [a, b] : all) {
            LevelFigures *la = find(a), *lb = find(b);
            // A pair with no checked level is dropped. With one checked level the pair is kept and
            // that level alone gets its twin noted.
            if (!la && !lb) continue;
            kept.emplace_back(a, b);
            if (la) (la->*twins).push_back(b);
            if (lb) (lb->*twins).push_back(a);
        }
    };
    pairs(v.sameHints, m.sameHints, &LevelFigures::sameHint);
    pairs(v.sameLayouts, m.sameLayouts, &LevelFigures::sameLayout);
    // Kept for the whole mode, unchecked levels included, while the loop below marks the checked
    // levels only.
    m.kindLevels = v.kindLevels;
    for (const auto& [kind, levels] : v.kindLevels)
        for (int n : levels)
            if (LevelFigures* l = find(n)) l->kinds.push_back(kind);
    m.openersInMode = static_cast<int>(v.openers.size());
    // `teaches` is set even to an empty list: that marks an opener that brings nothing new,
    // whereas an unset one means the level is no opener.
    for (const auto& [opener, kinds] : v.openers)
        if (LevelFigures* l = find(opener)) l->teaches = kinds;
    m.modeLevels = static_cast<int>(stored.size());
}

}  // namespace

std::vector<ModeFigures> MeasureModes(const std::vector<LevelCheck>& checks, const StoredModes& stored) {
    std::map<bool, ModeFigures> modes;
    for (const LevelCheck& check : checks) {
        // A level without its file played no trial, so it must not count among the levels
        // measured.
        if (!check.missing.empty()) continue;
        ModeFigures& m = modes[check.destructive];
        m.destructive = check.destructive;
        ++m.levels;
        LevelFigures level;
        level.level = check.level;
        Measure(check, m, level);
        m.perLevel.push_back(std::move(level));
    }
    std::vector<ModeFigures> figures;
    for (auto& [destructive, m] : modes) {
        std::sort(m.perLevel.begin(), m.perLevel.end(),
                  [](const LevelFigures& a, const LevelFigures& b) { return a.level < b.level; });
        // This has to follow the loop over the checks, as it looks levels up in perLevel. A mode
        // with no stored levels keeps modeLevels at 0, and MeasuredFigures then leaves out the
        // figures on twins, kinds and openers.
        if (auto found = stored.find(destructive); found != stored.end()) AddVariety(found->second, m);
        figures.push_back(std::move(m));
    }
    return figures;
}

// Figures come out in a fixed order, and those with nothing to measure are left out. `text` is
// reused for each line, which works because the figure stores its own string copy before the next
// print.
std::vector<Figure> MeasuredFigures(const ModeFigures& m, const PuzzleLimits& limits) {
    std::vector<Figure> figures;
    const int whole = std::max(m.modeLevels, m.levels);
    char text[256];
    auto atMost = [&](const char* key, int value, const PuzzleLimit& limit, int allowed, const std::string& line) {
        figures.push_back({key, line, value, allowed, false, value <= allowed, limit.enforced});
    };
    auto atLeast = [&](const char* key, int value, const PuzzleLimit& limit, int needed, const std::string& line) {
        figures.push_back({key, line, value, needed, true, value >= needed, limit.enforced});
    };

    const std::pair<Trial, std::vector<int>>* worst = nullptr;
    // On a tie the stroke met first stays the worst, as only a larger count replaces it.
    for (const auto& entry : m.strokeWins)
        if (!worst || entry.second.size() > worst->second.size()) worst = &entry;
    if (worst) {
        const int allowed = MostAllowed(limits.strokeWins, whole);
        std::snprintf(text, sizeof text, "the most levels one plain stroke wins: %zu of %d, %s (limit %d)",
                      worst->second.size(), m.levels, TrialName(worst->first), allowed);
        atMost("strokeWins", static_cast<int>(worst->second.size()), limits.strokeWins, allowed, text);
        const int many = MostAllowed(limits.manyStrokes, whole);
        std::snprintf(text, sizeof text, "levels that fall to %d or more plain strokes: %zu (limit %d)", kManyStrokes,
                      m.manyStrokes.size(), many);
        atMost("manyStrokes", static_cast<int>(m.manyStrokes.size()), limits.manyStrokes, many,
               WithList(text, ": ", LevelList(m.manyStrokes)));
    }
    if (m.fingerTries > 0) {
        const int safe = m.levels - static_cast<int>(m.fingerMisses.size());
        const int needed = LeastNeeded(limits.fingerSafe, whole, m.levels);
        std::snprintf(text, sizeof text,
                      "hints that win every finger's-error try: %d of %d (limit %d), %d of %d tries won", safe,
                      m.levels, needed, m.fingerWins, m.fingerTries);
        atLeast("fingerSafe", safe, limits.fingerSafe, needed, WithList(text, "; missed: ", LevelList(m.fingerMisses)));
    }
    {
        const int steady = m.levels - static_cast<int>(m.startMisses.size());
        std::snprintf(text, sizeof text, "hints that win exactly traced from every start, %.1f to %.1f s: %d of %d",
                      kHintStartSeconds, kHintLatestStart, steady, m.levels);
        atLeast("everyStart", steady, limits.everyStart, LeastNeeded(limits.everyStart, whole, m.levels),
                WithList(text, "; lost from some start: ", LevelList(m.startMisses)));
    }
    if (m.modeLevels > 0) {
        // Counts checked levels that have a twin, not pairs. If 6=17 and 17=18 are pairs and all
        // three were checked, the figure is 3; if only 6 was, it is 1, though the list still names
        // 17.
        const auto twinned = [&m](std::vector<int> LevelFigures::*twins) {
            return static_cast<int>(std::count_if(m.perLevel.begin(), m.perLevel.end(),
                                                  [twins](const LevelFigures& l) { return !(l.*twins).empty(); }));
        };
        const int hinted = twinned(&LevelFigures::sameHint), laid = twinned(&LevelFigures::sameLayout);
        const int hints = MostAllowed(limits.sharedHints, whole), layouts = MostAllowed(limits.sharedLayouts, whole);
        std::snprintf(text, sizeof text, "levels that draw the same hint as another: %d (limit %d)", hinted, hints);
        atMost("sharedHints", hinted, limits.sharedHints, hints, WithList(text, ": ", GroupList(m.sameHints)));
        std::snprintf(text, sizeof text, "levels laid out like another: %d (limit %d)", laid, layouts);
        atMost("sharedLayouts", laid, limits.sharedLayouts, layouts, WithList(text, ": ", GroupList(m.sameLayouts)));

        const int kinds = static_cast<int>(m.kindLevels.size());
        std::string few;
        int used = 0;
        for (const auto& [kind, levels] : m.kindLevels) {
            if (static_cast<int>(levels.size()) >= kKindLevels)
                ++used;
            else
                Append(few, ", ", kind + " " + std::to_string(levels.size()));
        }
        // Kinds are counted over the whole mode, so the share applies directly, with no allowance
        // for a partial check. A share of 0.8 of 12 kinds gives 9.6, so 10 are needed.
        const int needed = static_cast<int>(std::ceil(limits.kindsUsed.share * kinds - 1e-9));
        std::snprintf(text, sizeof text, "kinds in %d or more levels: %d of %d (limit %d)", kKindLevels, used, kinds,
                      needed);
        atLeast("kindsUsed", used, limits.kindsUsed, needed, WithList(text, "; fewer: ", few));

        std::string openers;
        int checked = 0, teaching = 0;
        for (const LevelFigures& l : m.perLevel) {
            if (!l.teaches) continue;
            ++checked;
            // An opener with no finger's try does not count as safe; otherwise 0 wins of 0 tries
            // would pass.
            const bool safe = l.fingerTries > 0 && l.fingerWins == l.fingerTries;
            teaching += safe && !l.teaches->empty();
            std::string kindsFirst;
            for (const std::string& kind : *l.teaches) Append(kindsFirst, "+", kind);
            std::string opener = std::to_string(l.level);
            opener += ' ';
            opener += kindsFirst.empty() ? "nothing new" : kindsFirst;
            if (!safe) opener += " (a finger misses)";
            Append(openers, ", ", opener);
        }
        // The openers have their own whole: the share is taken of the mode's openers, not of its
        // levels, and the misses it allows are granted to those checked.
        const int needOpeners = LeastNeeded(limits.teaching, m.openersInMode, checked);
        std::snprintf(text, sizeof text, "episode openers that teach a kind a finger wins: %d of %d (limit %d)",
                      teaching, checked, needOpeners);
        atLeast("teaching", teaching, limits.teaching, needOpeners, WithList(text, ": ", openers));
    }
    return figures;
}

FiguresReport ReportFigures(const ModeFigures& m, const PuzzleLimits& limits) {
    FiguresReport report;
    const std::string head = m.destructive ? "destroy: " : "save: ";
    std::string each;
    for (const auto& entry : m.strokeWins)
        Append(each, ", ", std::string(TrialName(entry.first)) + " " + std::to_string(entry.second.size()));
    if (!each.empty()) report.lines.push_back(head + "levels each plain stroke wins: " + each);
    for (const Figure& f : MeasuredFigures(m, limits)) {
        report.lines.push_back(head + f.text + " - " + Verdict(f));
        // A limit that is passed but not enforced changes the wording of its line and leaves the
        // report unbroken.
        report.broken |= !f.within && f.enforced;
    }
    char text[96];
    // A record without runs prints 0% instead of dividing by zero.
    std::snprintf(text, sizeof text, "runs left undecided: %.0f%% (%d of %d)",
                  m.runs ? 100.0 * m.undecided / m.runs : 0.0, m.undecided, m.runs);
    report.lines.push_back(head + text);
    return report;
}

}  // namespace app
