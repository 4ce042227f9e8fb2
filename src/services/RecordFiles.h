#pragma once
// Records kept in the persistent data folder, in the game's one binary record format: CBOR of
// the record's JSON form. The configuration cache, the shipped default configuration and the
// tracking queue all use it.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/RecordJson.h"

namespace engine {
class DataFolder;
}

namespace services {

class RecordFiles {
public:
    // The folder the files live in; set by the app before the services start.
    static void Use(const engine::DataFolder* folder);
    static const engine::DataFolder* Folder();

    static bool IsSaveFileExist(const std::string& fileName);
    // Replaces the file as a whole; false (and an error line) on any failure.
    static bool SaveBytes(const std::string& fileName, const std::string& bytes);
    // False when there was no such file; an error line when it could not be deleted.
    static bool DeleteSaveFile(const std::string& fileName);
    static std::optional<std::string> LoadBytes(const std::string& fileName);

    // The record's bytes, and back. Decoding says what is wrong in `problem`.
    template <class T>
    static std::string Encode(const T& value) {
        const auto bytes = nlohmann::ordered_json::to_cbor(foundation::record_json::ToJson(value));
        return std::string(bytes.begin(), bytes.end());
    }
    template <class T>
    static std::optional<T> Decode(std::string_view bytes, std::string& problem);

    template <class T>
    static bool SaveFile(const T& value, const std::string& fileName) {
        return SaveBytes(fileName, Encode(value));
    }
    // None with `problem` set when the file is missing, unreadable or another record.
    template <class T>
    static std::optional<T> LoadFile(const std::string& fileName, std::string& problem) {
        auto bytes = LoadBytes(fileName);
        if (!bytes) {
            problem = "cannot read " + fileName;
            return std::nullopt;
        }
        return Decode<T>(*bytes, problem);
    }
};

template <class T>
std::optional<T> RecordFiles::Decode(std::string_view bytes, std::string& problem) {
    const auto json = nlohmann::ordered_json::from_cbor(bytes.begin(), bytes.end(), true, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        problem = "not a record";
        return std::nullopt;
    }
    // A record of another type is refused: every key must be there with the right kind.
    foundation::record_json::ReadRules rules;
    T value{};
    std::string first;
    rules.complain = [&](const std::string& path, const std::string& what) {
        if (first.empty()) first = path + " " + what;
    };
    bool complete = true;
    if constexpr (foundation::record_json::Record<T>) {
        if (!json.is_object()) {
            problem = "not a record of the expected kind";
            return std::nullopt;
        }
        auto visit = [&](const char* key, auto&) { complete = complete && json.contains(key); };
        foundation::record_json::VisitFields(value, visit);
    }
    foundation::record_json::Read(json, value, foundation::record_json::Where{rules, "", ""});
    if (!complete || !first.empty()) {
        problem = first.empty() ? "not a record of the expected kind" : first;
        return std::nullopt;
    }
    return value;
}

}  // namespace services
