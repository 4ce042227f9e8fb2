#pragma once
// Records as JSON text, for level files and stored records alike. A record lists its keys once,
// in order, in a static Fields(self, visit); the writer emits every key in that order and the
// reader walks the same list, so the two can never disagree.
//
// The reader takes keys in any order, keeps the default for a missing key, keeps it too for a
// value of the wrong kind or, where the caller bounds it, out of range (telling its complaint
// sink where), and ignores keys it does not know.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"

namespace foundation {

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
void VisitFields(Self& self, Visit& visit) { std::remove_const_t<Self>::Fields(self, visit); }

struct AnyVisit {
    template <class V>
    void operator()(const char*, V&) {}
};
template <class T>
concept Record = requires(T& t, AnyVisit& visit) {
    VisitFields(t, visit);
};

// ---- writing ----

// Floats are written by their shortest text (0.24f as 0.24, not 0.23999999463558197);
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
inline Json ToJson(int64_t value) { return value; }
inline Json ToJson(bool value) { return value; }
inline Json ToJson(float value) { return ShortestDouble(value); }
inline Json ToJson(const std::string& value) { return value; }
template <class T>
Json ToJson(const std::vector<T>& list);
template <Record T>
Json ToJson(const T& record);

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

// ---- reading ----

// The values a number may take, both ends included.
struct Range {
    double lo, hi;
};

// How a read goes: where complaints go, what a list entry that is not an object becomes, and
// what range each float key must fall in.
struct ReadRules {
    // Called with the value's path ("listPlatform[2].width") and what is wrong with it.
    std::function<void(const std::string& path, const std::string& problem)> complain;
    // Dropped (a level must not grow an object at the origin) or kept as a default entry (a
    // stored record's later entries keep their positions).
    bool dropBadListEntries = false;
    // The range of the floats under a key (the key alone, not its path); none for any float.
    std::optional<Range> (*floatRange)(std::string_view key) = nullptr;
};

// Where a value sits.
struct Where {
    const ReadRules& rules;
    std::string path;
    std::string_view key;  // the last key on the path; keys live as long as the program
    Where Key(std::string_view k) const {
        return {rules, path.empty() ? std::string(k) : path + "." + std::string(k), k};
    }
    Where Index(size_t i) const { return {rules, path + "[" + std::to_string(i) + "]", key}; }
    void Complain(const std::string& problem) const {
        if (rules.complain) rules.complain(path, problem);
    }
    void KeepDefault(std::string_view expected) const {
        Complain("should be " + std::string(expected) + "; keeping the default");
    }
};

inline void Read(const Json& j, int& out, const Where& at) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    const bool fits = j.is_number_unsigned()  ? j.get<uint64_t>() <= uint64_t(hi)
                      : j.is_number_integer() ? j.get<int64_t>() >= lo && j.get<int64_t>() <= hi
                                              : false;
    if (fits)
        out = static_cast<int>(j.get<int64_t>());
    else
        at.KeepDefault("a 32-bit integer");
}
inline void Read(const Json& j, int64_t& out, const Where& at) {
    const bool fits = j.is_number_integer() && (!j.is_number_unsigned() || j.get<uint64_t>() <= uint64_t(INT64_MAX));
    if (fits)
        out = j.get<int64_t>();
    else
        at.KeepDefault("a 64-bit integer");
}
inline void Read(const Json& j, bool& out, const Where& at) {
    if (j.is_boolean())
        out = j.get<bool>();
    else
        at.KeepDefault("true or false");
}
inline void Read(const Json& j, float& out, const Where& at) {
    const double value = j.is_number() ? j.get<double>() : NAN;
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return at.KeepDefault("a single-precision number");
    if (at.rules.floatRange)
        if (const std::optional<Range> range = at.rules.floatRange(at.key);
            range && !(value >= range->lo && value <= range->hi)) {
            char lo[32], hi[32];
            *std::to_chars(lo, lo + sizeof lo - 1, static_cast<float>(range->lo)).ptr = 0;
            *std::to_chars(hi, hi + sizeof hi - 1, static_cast<float>(range->hi)).ptr = 0;
            return at.KeepDefault(std::string("from ") + lo + " to " + hi);
        }
    out = static_cast<float>(value);
}
inline void Read(const Json& j, std::string& out, const Where& at) {
    if (j.is_string())
        out = j.get<std::string>();
    else
        at.KeepDefault("a string");
}
template <class T>
void Read(const Json& j, std::vector<T>& out, const Where& at);
template <Record T>
void Read(const Json& j, T& record, const Where& at);

template <class T>
void Read(const Json& j, std::vector<T>& out, const Where& at) {
    if (!j.is_array()) return at.KeepDefault("a list");
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        if constexpr (Record<T>)
            if (at.rules.dropBadListEntries && !j[i].is_object()) {
                at.Index(i).Complain("should be an object; skipping it");
                continue;
            }
        T item{};
        Read(j[i], item, at.Index(i));
        out.push_back(std::move(item));
    }
}

template <Record T>
void Read(const Json& j, T& record, const Where& at) {
    if (!j.is_object()) return at.KeepDefault("an object");
    auto visit = [&](const char* key, auto& value) {
        if (auto found = j.find(key); found != j.end()) Read(*found, value, at.Key(key));
    };
    VisitFields(record, visit);
}

}  // namespace record_json

// What a read made of a text.
template <class T>
struct ParsedRecord {
    std::optional<T> record;  // none when the text is not a JSON object
    std::string problem;      // the first complaint; empty when every value was read as it stood
};

// `indent` below 0 writes one line.
template <class T>
std::string RecordToJson(const T& record, int indent = -1) {
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return record_json::ToJson(record).dump(indent, ' ', false, record_json::Json::error_handler_t::replace);
}

// Every complaint goes to `rules.complain` as well as the first into `problem`.
template <class T>
ParsedRecord<T> ParseRecord(std::string_view text, record_json::ReadRules rules = {}) {
    ParsedRecord<T> parsed;
    const auto json = record_json::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        parsed.problem = "the text is not valid JSON";
        return parsed;
    }
    if (!json.is_object()) {
        parsed.problem = "the text is not a JSON object";
        return parsed;
    }
    auto complain = std::move(rules.complain);
    rules.complain = [&](const std::string& path, const std::string& problem) {
        if (parsed.problem.empty()) parsed.problem = path + " " + problem;
        if (complain) complain(path, problem);
    };
    T record{};
    record_json::Read(json, record, record_json::Where{rules, "", ""});
    parsed.record = std::move(record);
    return parsed;
}

}  // namespace foundation
