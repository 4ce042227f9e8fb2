#pragma once
// Stored records as JSON text. A record lists its keys in a static Fields(self, visit) (see
// GameData.h); the writer emits every key in that order. The reader takes keys in any order,
// keeps the default for a missing key, keeps it too for a value of the wrong kind (and names the
// first such key in `problem`), and ignores keys it does not know.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"

template <class T>
struct ParsedRecord {
    std::optional<T> record;  // none when the text is not a JSON object
    std::string problem;      // empty when every value was read as it stood
};

namespace record_json {

using Json = nlohmann::ordered_json;

template <class Self, class Visit>
    requires std::same_as<std::remove_const_t<Self>, engine::Vec2>
void VisitFields(Self& v, Visit& visit) {
    visit("x", v.x);
    visit("y", v.y);
}

template <class Self, class Visit>
    requires std::same_as<std::remove_const_t<Self>, engine::Color>
void VisitFields(Self& c, Visit& visit) {
    visit("r", c.r);
    visit("g", c.g);
    visit("b", c.b);
    visit("a", c.a);
}

template <class Self, class Visit>
    requires requires(Self& self, Visit& visit) { std::remove_const_t<Self>::Fields(self, visit); }
void VisitFields(Self& self, Visit& visit) {
    std::remove_const_t<Self>::Fields(self, visit);
}

struct AnyVisit {
    template <class V>
    void operator()(const char*, V&) {}
};
template <class T>
concept Record = requires(T& t, AnyVisit& visit) { VisitFields(t, visit); };

// Floats are written by their shortest text (0.1f as 0.1, not 0.10000000149011612);
// JSON has no NaN or infinity, so those are written as 0.
inline double ShortestDouble(float value) {
    if (!std::isfinite(value)) return 0;
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = 0;
    std::from_chars(text, end, result);
    return result;
}

// Declared first so each can reach the others whatever the nesting.
inline Json ToJson(int value) { return value; }
inline Json ToJson(bool value) { return value; }
inline Json ToJson(float value) { return ShortestDouble(value); }
inline Json ToJson(const std::string& value) { return value; }
template <class T>
Json ToJson(const std::vector<T>& list);
template <Record T>
Json ToJson(const T& record);

inline bool Read(const Json& j, int& out, std::string&) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}
inline bool Read(const Json& j, bool& out, std::string&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
inline bool Read(const Json& j, float& out, std::string&) {
    if (!j.is_number()) return false;
    const double value = j.get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}
inline bool Read(const Json& j, std::string& out, std::string&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
template <class T>
bool Read(const Json& j, std::vector<T>& out, std::string& problem);
template <Record T>
bool Read(const Json& j, T& record, std::string& problem);

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(ToJson(item));
    return array;
}

template <Record T>
Json ToJson(const T& record) {
    Json object = Json::object();
    auto visit = [&](const char* key, const auto& value) { object[key] = ToJson(value); };
    VisitFields(record, visit);
    return object;
}

// An unreadable entry is kept as its default, so later entries keep their positions.
template <class T>
bool Read(const Json& j, std::vector<T>& out, std::string& problem) {
    if (!j.is_array()) return false;
    out.clear();
    bool ok = true;
    for (const Json& element : j) {
        T item{};
        ok = Read(element, item, problem) && ok;
        out.push_back(std::move(item));
    }
    return ok;
}

template <Record T>
bool Read(const Json& j, T& record, std::string& problem) {
    if (!j.is_object()) return false;
    bool ok = true;
    auto visit = [&](const char* key, auto& value) {
        auto found = j.find(key);
        if (found == j.end()) return;
        if (Read(*found, value, problem)) return;
        ok = false;
        if (problem.empty()) problem = std::string("the value of \"") + key + "\" is of the wrong kind";
    };
    VisitFields(record, visit);
    return ok;
}

}  // namespace record_json

template <class T>
std::string RecordToJson(const T& record) {
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return record_json::ToJson(record).dump(-1, ' ', false, record_json::Json::error_handler_t::replace);
}

template <class T>
ParsedRecord<T> ParseRecord(std::string_view text) {
    ParsedRecord<T> parsed;
    const auto json = record_json::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        parsed.problem = "it is not JSON text";
        return parsed;
    }
    if (!json.is_object()) {
        parsed.problem = "it is not a JSON object";
        return parsed;
    }
    T record{};
    record_json::Read(json, record, parsed.problem);
    parsed.record = std::move(record);
    return parsed;
}
