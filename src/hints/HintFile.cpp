#include "hints/HintFile.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "foundation/Logger.h"

namespace hints {

std::string HintResourceName(int level, bool destructive) {
    return "Hints/Hint" + std::to_string(level) + (destructive ? "A" : "");
}

namespace {
// A coordinate: a finite number, or absent (0).
bool ReadCoordinate(const nlohmann::json& point, const char* key, float& out) {
    auto found = point.find(key);
    if (found == point.end()) return true;
    if (!found->is_number()) return false;
    out = found->get<float>();
    return std::isfinite(out);
}
}  // namespace

std::optional<LevelHintData> ParseHint(std::string_view text, std::string& error) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LevelHintData hint;
    if (auto id = root.find("LevelID"); id != root.end() && id->is_string()) hint.LevelID = id->get<std::string>();
    auto lines = root.find("listLine");
    if (lines == root.end()) return hint;
    if (!lines->is_array()) {
        error = "listLine is not a list";
        return std::nullopt;
    }
    for (const nlohmann::json& line : *lines) {
        LevelHintLineData out;
        auto points = line.is_object() ? line.find("listPoints") : line.end();
        if (line.is_object() && points != line.end()) {
            if (!points->is_array()) {
                error = "listPoints is not a list";
                return std::nullopt;
            }
            for (const nlohmann::json& point : *points) {
                engine::Vec2 p{};
                if (!point.is_object() || !ReadCoordinate(point, "x", p.x) || !ReadCoordinate(point, "y", p.y)) {
                    error = "a point is not a pair of finite numbers";
                    return std::nullopt;
                }
                out.listPoints.push_back(p);
            }
        } else if (!line.is_object()) {
            error = "a line is not an object";
            return std::nullopt;
        }
        hint.listLine.push_back(std::move(out));
    }
    return hint;
}

std::optional<LevelHintData> LoadHint(int level, bool destructive) {
    const std::string name = HintResourceName(level, destructive);
    const auto text = engine::Resources::LoadText(name);
    if (!text) return std::nullopt;
    std::string error;
    auto hint = ParseHint(*text, error);
    if (!hint) Zentrik::Logger::Error("Hint " + name + " cannot be read: " + error + "; no hint is shown");
    return hint;
}

bool HintExists(int level, bool destructive) { return engine::Resources::LoadText(HintResourceName(level, destructive)).has_value(); }

}  // namespace hints
