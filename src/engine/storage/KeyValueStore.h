#pragma once
// The persistent preference store: string keys, each holding one int, float or string value.
// Every set is its own committed transaction, so a value is on disk once the set returns and
// survives the process being killed. Reading a key as a kind other than the one stored gives
// the default, as a phone's preference store does. Setting a key as another kind replaces it.
// A key is read from the file once and then from memory (the game asks for some every frame):
// while a store is open it is taken to be its file's only writer.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // Opens or makes the database at `file`. A file that exists but cannot be used as a store
    // (not a database, damaged, foreign schema) is moved aside as "<file>.corrupt-<n>" and a
    // fresh one made. If no file can be made at all, the store keeps its values in memory for
    // this run. Both cases are logged as errors.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Contains(std::string_view key) const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // What a key holds however it was stored, for keeping a copy of a value that does not read
    // as the kind asked for: the kind it was stored as ("int", "float", "text", "NULL", or
    // "kind N" for one this store does not know) and the value as text (NULL as an empty text).
    // None for a key not stored.
    struct StoredValue {
        std::string kind;
        std::string text;
    };
    std::optional<StoredValue> Stored(std::string_view key) const;

    // False (and an error line) when the write failed, e.g. disk full or a read-only file;
    // the previous value, if any, stays.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // False when values live only in memory because no database file could be opened.
    bool IsPersistent() const { return persistent_; }
    const std::filesystem::path& File() const { return file_; }

private:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };
    struct Entry {
        Kind kind;
        std::variant<int, double, std::string> value;
    };

    // Opens `file` with its table and statements ready. On failure closes again, sets `why`
    // and returns the SQLite result code.
    int Open(const std::string& file, std::string& why);
    void Close();
    // The key's entry, from memory once it has been read; none for a key not stored.
    const std::optional<Entry>& Find(std::string_view key) const;
    // Runs the upsert whose value (parameter 3) the caller has bound; on success `entry` is
    // what the key reads from then on.
    bool Write(std::string_view key, Entry entry);

    std::filesystem::path file_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;  // kind and value of key
    sqlite3_stmt* upsert_ = nullptr;  // (key, kind, value)
    mutable std::map<std::string, std::optional<Entry>, std::less<>> read_;
};

}  // namespace engine
