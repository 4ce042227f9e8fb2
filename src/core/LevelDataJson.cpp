/*
 * Turns a level into JSON text and back, with one field list serving both ways: a record's Fields
 * passes its keys and members to a Writer, which fills an object, or to a Reader, which looks the
 * keys up. The ToJson and Read overloads recurse through records, lists and vectors down to plain
 * values. Text that is not a JSON object yields no level, while a bad value inside one is logged
 * with its path and leaves the default standing.
 */
#include "core/LevelDataJson.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/Logger.h"

namespace {

using Json = nlohmann::ordered_json;

// Keeps the record templates off strings, numbers and vectors, which have overloads of their own.
template <class T>
concept Record = std::derived_from<T, ObjectData> || std::same_as<T, LevelData>;

// ---- writing ----

template <Record T>
Json ToJson(const T& record);

// These overloads must stay above Writer: plain types bring no namespace to search, so one
// declared further down would not be found. A raw C string would pick the bool one.
Json ToJson(const std::string& value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(int value) { return value; }

// The shortest text that reads back as the same float, so 0.24 is written as 0.24 and not as
// the double nearest to the float (0.23999999463558197).
Json ToJson(float value) {
    // A float's shortest form fits well within 32 characters, so the end pointer is used without
    // looking at the error code.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    return shortest;
}

Json ToJson(engine::Vec2 value) {
    Json out = Json::object();
    out["x"] = ToJson(value.x);
    out["y"] = ToJson(value.y);
    return out;
}

template <Record T>
Json ToJson(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& record : list) out.push_back(ToJson(record));
    return out;
}

struct Writer {
    Json& out;
    template <class T>
    void operator()(const char* key, const T& value) {
        out[key] = ToJson(value);
    }
};

template <Record T>
Json ToJson(const T& record) {
    Json out = Json::object();
    Writer writer{out};
    T::Fields(record, writer);
    return out;
}

// ---- reading ----

// Where a value sits, for log lines: "Levels/Level3: listPlatform[2].width".
struct Where {
    std::string_view source;
    std::string path;
    Where Key(std::string_view key) const { return {source, path.empty() ? std::string(key) : path + "." + std::string(key)}; }
    Where Index(size_t i) const { return {source, path + "[" + std::to_string(i) + "]"}; }
};

void Complain(const Where& at, std::string_view problem) {
    Zentrik::Logger::Error(std::string(at.source) + ": " + at.path + " " + std::string(problem));
}

void KeepDefault(const Where& at, std::string_view expected) {
    Complain(at, "should be " + std::string(expected) + "; keeping the default");
}

template <Record T>
void Read(const Json& in, T& record, const Where& at);

void Read(const Json& in, std::string& value, const Where& at) {
    if (in.is_string()) value = in.get<std::string>();
    else KeepDefault(at, "a string");
}

void Read(const Json& in, bool& value, const Where& at) {
    if (in.is_boolean()) value = in.get<bool>();
    else KeepDefault(at, "true or false");
}

void Read(const Json& in, int& value, const Where& at) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Unsigned values are compared as unsigned, since one above the int64 range would wrap if read
    // as signed. 3000000000 exceeds 2147483647 and is refused; so is 2.0, which parses as a
    // floating-point number.
    bool fits = in.is_number_unsigned() ? in.get<uint64_t>() <= uint64_t(hi)
                : in.is_number_integer() ? in.get<int64_t>() >= lo && in.get<int64_t>() <= hi
                                         : false;
    if (fits) value = static_cast<int>(in.get<int64_t>());
    else KeepDefault(at, "a 32-bit integer");
}

void Read(const Json& in, float& value, const Where& at) {
    // NAN stands for a non-number, so one test refuses it along with values too large for the
    // cast: 1e39 keeps the default.
    double number = in.is_number() ? in.get<double>() : NAN;
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) value = static_cast<float>(number);
    else KeepDefault(at, "a single-precision number");
}

void Read(const Json& in, engine::Vec2& value, const Where& at) {
    if (!in.is_object()) return KeepDefault(at, "an object with x and y");
    if (auto x = in.find("x"); x != in.end()) Read(*x, value.x, at.Key("x"));
    if (auto y = in.find("y"); y != in.end()) Read(*y, value.y, at.Key("y"));
}

// Appends to the list. Skipped entries leave no gap, so positions in the list can differ from the
// indexes in the log. An entry with a bad field is kept.
template <Record T>
void Read(const Json& in, std::vector<T>& list, const Where& at) {
    if (!in.is_array()) return KeepDefault(at, "a list");
    for (size_t i = 0; i < in.size(); ++i) {
        if (!in[i].is_object()) {
            Complain(at.Index(i), "should be an object; skipping it");
            continue;
        }
        T record;
        Read(in[i], record, at.Index(i));
        list.push_back(std::move(record));
    }
}

struct Reader {
    const Json& in;
    const Where& at;
    template <class T>
    void operator()(const char* key, T& value) {
        // An absent key is not logged and leaves the member as it was constructed.
        if (auto found = in.find(key); found != in.end()) Read(*found, value, at.Key(key));
    }
};

template <Record T>
void Read(const Json& in, T& record, const Where& at) {
    if (!in.is_object()) return KeepDefault(at, "an object");
    Reader reader{in, at};
    T::Fields(record, reader);
}

}  // namespace

std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source) {
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        Zentrik::Logger::Error(std::string(source) + ": not a level, the text is not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
    if (!document.is_object()) {
        Zentrik::Logger::Error(std::string(source) + ": not a level, the text is not a JSON object");
        return std::nullopt;
    }
    LevelData level;
    // The empty path makes top-level keys start without a dot.
    Read(document, level, Where{source, ""});
    return level;
}

std::string LevelDataToJson(const LevelData& data) {
    // Strings set in code may hold broken UTF-8; replace it rather than fail the whole write.
    return ToJson(data).dump(2, ' ', false, Json::error_handler_t::replace);
}
