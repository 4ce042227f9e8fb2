/*
 * Measures how alike the stored levels of a mode are, from their files and without a scene.
 * ReadStoredLevels turns each file into a flat list of pieces and an optional hint. MeasureVariety
 * then compares every pair of levels, hints as evenly resampled lines and layouts by pairing off
 * pieces, and finds the first level to hold each taught kind.
 */
#include "app/LevelVariety.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "leveldata/LevelData.h"
#include "loader/LevelKinds.h"
#include "progress/GameDataController.h"

namespace app {

namespace {

// Two hints whose points all lie within a finger's error of each other are one hint.
constexpr float kSameStroke = 0.15f;
// Two pieces this close are at the same place for the eye, in a view 6.75 m wide.
constexpr float kSamePlace = 0.8f;
// Both ends are among the samples, so 16 points make 15 equal steps.
constexpr int kStrokeSamples = 16;

// Names as in the loader's table. A kind added to that table counts as taught unless it is listed
// here.
constexpr std::array<std::string_view, 4> kBasicKinds = {"Nubbo", "Bag", "Star", "platform_rect"};

// The line as kStrokeSamples points evenly spaced along it.
std::vector<engine::Vec2> Resampled(const leveldata::LevelHintLineData& line) {
    std::vector<engine::Vec2> points;
    for (const foundation::Vector3& p : line.listPoints) points.push_back(p.ToVec2());
    // A line of one point or none has no length to divide and is returned as it is; Near then
    // refuses it against a resampled line by its size.
    if (points.size() < 2) return points;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Vec2::Distance(points[i - 1], points[i]);
    std::vector<engine::Vec2> samples;
    size_t piece = 1;
    float walked = 0;  // along the line to points[piece - 1]
    for (int k = 0; k < kStrokeSamples; ++k) {
        const float want = length * static_cast<float>(k) / (kStrokeSamples - 1);
        // Moves on to the piece that holds the wanted length. With points at x = 0, 1 and 3,
        // sample 10 wants 3 * 10 / 15 = 2: the first piece ends at 1, so walked becomes 1 and the
        // sample lies halfway along the second piece, at x = 2. The size test holds the last
        // piece, so rounding cannot step past the end.
        while (piece + 1 < points.size() && walked + engine::Vec2::Distance(points[piece - 1], points[piece]) < want) {
            walked += engine::Vec2::Distance(points[piece - 1], points[piece]);
            ++piece;
        }
        const engine::Vec2 a = points[piece - 1], b = points[piece];
        const float span = engine::Vec2::Distance(a, b);
        // Two equal points in a row give a span of 0, where dividing would fail; the sample then
        // stays at the first of them.
        const float t = span > 0 ? std::clamp((want - walked) / span, 0.f, 1.f) : 0.f;
        samples.push_back(a + (b - a) * t);
    }
    return samples;
}

// Compares sample by sample, with `b` read from its end when reversed, so one pair too far apart
// is enough to refuse.
bool Near(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b, bool reversed) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (engine::Vec2::Distance(a[i], b[reversed ? b.size() - 1 - i : i]) > kSameStroke) return false;
    return true;
}

// Every piece of `a` has its own piece of the same kind in `b` nearby, and no piece is left over.
bool Matched(const std::vector<LevelPiece>& a, const std::vector<LevelPiece>& b, bool mirrored) {
    if (a.size() != b.size()) return false;
    // Each piece of `a` takes the nearest free piece of its kind, in the order of `a`, and no
    // choice is taken back. With equal counts, a match for every piece of `a` leaves none over in
    // `b`.
    std::vector<bool> taken(b.size(), false);
    for (const LevelPiece& piece : a) {
        // Mirrors about x = 0: a piece at (1.5, 2) is looked for around (-1.5, 2).
        const engine::Vec2 at = mirrored ? engine::Vec2{-piece.at.x, piece.at.y} : piece.at;
        size_t best = b.size();
        float bestDistance = kSamePlace;
        for (size_t j = 0; j < b.size(); ++j) {
            if (taken[j] || b[j].kind != piece.kind) continue;
            const float d = engine::Vec2::Distance(at, b[j].at);
            // Starting from kSamePlace makes the limit itself count as near. Of two equally near
            // pieces the later one is taken.
            if (d <= bestDistance) {
                bestDistance = d;
                best = j;
            }
        }
        if (best == b.size()) return false;
        taken[best] = true;
    }
    return true;
}

std::vector<LevelPiece> WithoutStars(const std::vector<LevelPiece>& pieces) {
    std::vector<LevelPiece> kept;
    for (const LevelPiece& piece : pieces)
        if (piece.kind != "Star") kept.push_back(piece);
    return kept;
}

void AddPiece(const std::string& kind, const nlohmann::json& record, std::vector<LevelPiece>& pieces) {
    if (!record.is_object()) return;
    // A teleport is placed by its two ends, not by its own place.
    if (record.contains("inputObject") || record.contains("outputObject")) {
        for (const char* end : {"inputObject", "outputObject"})
            if (record.contains(end)) AddPiece(kind, record[end], pieces);
        return;
    }
    // A coordinate that is missing or not a number counts as 0, so the piece is kept rather than
    // dropped.
    const nlohmann::json& x = record.contains("x") ? record["x"] : nlohmann::json(0);
    const nlohmann::json& y = record.contains("y") ? record["y"] : nlohmann::json(0);
    pieces.push_back({kind, {x.is_number() ? x.get<float>() : 0.f, y.is_number() ? y.get<float>() : 0.f}});
}

}  // namespace

std::vector<LevelPiece> LevelPieces(std::string_view levelText, std::string_view source) {
    const nlohmann::json level = nlohmann::json::parse(levelText, nullptr, false);
    if (level.is_discarded() || !level.is_object()) {
        engine::Log(engine::LogLevel::Error, std::string(source) + " is not a level: its layout is not compared");
        return {};
    }
    std::vector<LevelPiece> pieces;
    // Pieces come out in the order of the loader's table, not of the file, and keys the table does
    // not name are passed over.
    for (const items::LevelKind& kind : ::loader::LevelKinds()) {
        if (!level.contains(kind.fileList)) continue;
        // An entry may be a list of records or a single record; AddPiece drops whatever is not an
        // object.
        const nlohmann::json& entry = level[kind.fileList];
        if (entry.is_array())
            for (const nlohmann::json& record : entry) AddPiece(kind.name, record, pieces);
        else
            AddPiece(kind.name, entry, pieces);
    }
    return pieces;
}

std::vector<StoredLevel> ReadStoredLevels(bool destructive) {
    std::vector<StoredLevel> levels;
    for (int n = 1;; ++n) {
        const std::string name = leveldata::LevelResourceName(n, destructive);
        const std::optional<std::string> text = engine::Resources::LoadText(name);
        if (!text) break;
        StoredLevel level;
        level.level = n;
        level.pieces = LevelPieces(*text, name);
        const std::string hintName = leveldata::HintResourceName(n, destructive);
        // Without a hint file the hint stays unset, and MeasureVariety leaves the level out of the
        // hint comparison only.
        if (const std::optional<std::string> hint = engine::Resources::LoadText(hintName))
            level.hint = leveldata::ParseLevelHint(*hint, hintName);
        levels.push_back(std::move(level));
    }
    return levels;
}

bool SameHint(const leveldata::LevelHintData& a, const leveldata::LevelHintData& b) {
    // Lines are compared in drawing order, so the same two strokes drawn the other way about are
    // different hints. Two hints without lines are not the same.
    if (a.listLine.size() != b.listLine.size() || a.listLine.empty()) return false;
    for (size_t i = 0; i < a.listLine.size(); ++i) {
        const std::vector<engine::Vec2> p = Resampled(a.listLine[i]), q = Resampled(b.listLine[i]);
        // Each line may be reversed by itself, whatever the direction of the others.
        if (!Near(p, q, false) && !Near(p, q, true)) return false;
    }
    return true;
}

bool SameLayout(const std::vector<LevelPiece>& a, const std::vector<LevelPiece>& b) {
    const std::vector<LevelPiece> p = WithoutStars(a), q = WithoutStars(b);
    // Levels with nothing but stars, or whose text could not be read, match no other level.
    if (p.empty()) return false;
    return Matched(p, q, false) || Matched(p, q, true);
}

const std::vector<std::string>& TaughtKinds() {
    // Built on the first call and kept, so the reference stays valid.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (const items::LevelKind& kind : ::loader::LevelKinds())
            if (std::find(kBasicKinds.begin(), kBasicKinds.end(), kind.name) == kBasicKinds.end())
                names.push_back(kind.name);
        return names;
    }();
    return kinds;
}

// At 20 levels an episode, levels 1, 21 and 41 open one, while 20 and 40 do not.
bool OpensEpisode(int level) { return level % progress::GameDataController::LEVELS_PER_EPISODE == 1; }

Variety MeasureVariety(const std::vector<StoredLevel>& levels) {
    Variety v;
    // Starting j after i meets each pair once and puts the lower level first, given levels in
    // rising order as ReadStoredLevels returns them.
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const StoredLevel &a = levels[i], &b = levels[j];
            if (a.hint && b.hint && SameHint(*a.hint, *b.hint)) v.sameHints.emplace_back(a.level, b.level);
            if (SameLayout(a.pieces, b.pieces)) v.sameLayouts.emplace_back(a.level, b.level);
        }
    std::vector<std::pair<int, std::string>> firstHolders;  // each kind: the first level holding it
    for (const std::string& kind : TaughtKinds()) {
        std::vector<int> holders;
        for (const StoredLevel& level : levels)
            if (std::any_of(level.pieces.begin(), level.pieces.end(),
                            [&kind](const LevelPiece& piece) { return piece.kind == kind; }))
                holders.push_back(level.level);
        // Must come before the move below, which empties holders. A kind that no level holds has
        // no first holder but still gets an entry with an empty list.
        if (!holders.empty()) firstHolders.emplace_back(*std::min_element(holders.begin(), holders.end()), kind);
        v.kindLevels.emplace_back(kind, std::move(holders));
    }
    for (const StoredLevel& level : levels) {
        if (!OpensEpisode(level.level)) continue;
        // Stays empty for an opener that brings nothing new. A kind first held by level 22 is
        // listed under no opener.
        std::vector<std::string> first;
        for (const auto& [holder, kind] : firstHolders)
            if (holder == level.level) first.push_back(kind);
        v.openers.emplace_back(level.level, std::move(first));
    }
    return v;
}

}  // namespace app
