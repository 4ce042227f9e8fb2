#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/PersistSaves.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The kind column decides how a value reads, so a value never changes kind silently.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

void LogError(const std::string& text) { Log(LogLevel::Error, "KeyValueStore: " + text); }

// Ends one use of a prepared statement: the next use starts unbound and no read lock lingers.
struct StatementUse {
    sqlite3_stmt* statement;
    ~StatementUse() {
        if (!statement) return;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// Keeps a store that cannot be used for a look later, under the first free ".corrupt-<n>" name.
// (SQLite itself has already dropped or replayed any journal while trying to open it.)
std::optional<fs::path> MoveAside(const fs::path& file) {
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!Exists(aside)) break;
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        LogError("could not move " + file.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return aside;
}
}  // namespace

KeyValueStore::KeyValueStore(const fs::path& file) : file_(file) {
    std::string why;
    int code = Open(file_.string(), why);
    if (code == SQLITE_OK) {
        persistent_ = true;
        return;
    }
    // Only a file that SQLite read and found unusable is damaged. One it could not get at (held
    // by another process, out of file handles, a failing disk) is left where it is, so that
    // the progress in it is there again on the next run.
    int primary = code & 0xff;
    bool damaged = Exists(file_) && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR);
    if (damaged) {
        if (auto aside = MoveAside(file_)) {
            LogError("store " + file_.string() + " could not be used (" + why + "); moved aside as " + aside->string() +
                     " and started a fresh one");
            code = Open(file_.string(), why);
            if (code == SQLITE_OK) {
                persistent_ = true;
                return;
            }
        }
    }
    LogError("store " + file_.string() + " could not be opened (" + why +
             "); values are kept in memory for this run only");
    Open(":memory:", why);
}

KeyValueStore::~KeyValueStore() { Close(); }

int KeyValueStore::Open(const std::string& file, std::string& why) {
    int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int failure) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(failure);
        Close();
        return failure;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_busy_timeout(db_, 1000);

    // A damaged file can open fine and only fail later: check it now, while it can be moved aside.
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        if (text) verdict = reinterpret_cast<const char*>(text);
        code = SQLITE_OK;
    }
    sqlite3_finalize(check);
    if (code != SQLITE_OK) return fail(code);
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
        why = "integrity check: " + verdict;
        Close();
        return SQLITE_CORRUPT;
    }

    // Durable on return: the default rollback journal, synced in full on every commit.
    if ((code = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
        (code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(code);

    struct {
        const char* sql;
        sqlite3_stmt** statement;
    } const statements[] = {
        {"SELECT kind, value FROM entries WHERE key = ?1", &select_},
        {"INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_},
    };
    for (const auto& s : statements) {
        code = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }
    return SQLITE_OK;
}

void KeyValueStore::Close() {
    for (sqlite3_stmt** statement : {&select_, &upsert_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool KeyValueStore::Contains(std::string_view key) const { return Find(key).has_value(); }

const std::optional<KeyValueStore::Entry>& KeyValueStore::Find(std::string_view key) const {
    if (auto known = read_.find(key); known != read_.end()) return known->second;
    std::optional<Entry> entry;
    if (select_) {
        StatementUse use{select_};
        BindText(select_, 1, key);
        if (sqlite3_step(select_) == SQLITE_ROW) {
            switch (static_cast<Kind>(sqlite3_column_int(select_, 0))) {
                case Kind::Int:
                    entry = Entry{Kind::Int, sqlite3_column_int(select_, 1)};
                    break;
                case Kind::Float:
                    entry = Entry{Kind::Float, sqlite3_column_double(select_, 1)};
                    break;
                case Kind::String: {
                    const unsigned char* text = sqlite3_column_text(select_, 1);
                    int size = sqlite3_column_bytes(select_, 1);
                    entry = Entry{Kind::String,
                                  text ? std::string(reinterpret_cast<const char*>(text), size) : std::string()};
                    break;
                }
            }
        }
    }
    return read_.emplace(std::string(key), std::move(entry)).first->second;
}

std::optional<KeyValueStore::StoredValue> KeyValueStore::Stored(std::string_view key) const {
    // Asked only when a read found nothing usable, so the statement is not kept.
    sqlite3_stmt* select = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT kind, value IS NULL, CAST(value AS TEXT) FROM entries WHERE key = ?1",
                                   -1, &select, nullptr) != SQLITE_OK)
        return std::nullopt;
    BindText(select, 1, key);
    std::optional<StoredValue> found;
    if (sqlite3_step(select) == SQLITE_ROW) {
        const int kind = sqlite3_column_int(select, 0);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        found = StoredValue{sqlite3_column_int(select, 1) ? "NULL"
                            : kind == int(Kind::Int)      ? "int"
                            : kind == int(Kind::Float)    ? "float"
                            : kind == int(Kind::String)   ? "text"
                                                          : "kind " + std::to_string(kind),
                            text ? std::string(text, size_t(sqlite3_column_bytes(select, 2))) : std::string()};
    }
    sqlite3_finalize(select);
    return found;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto& entry = Find(key);
    return entry && entry->kind == Kind::Int ? std::get<int>(entry->value) : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto& entry = Find(key);
    return entry && entry->kind == Kind::Float ? static_cast<float>(std::get<double>(entry->value)) : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto& entry = Find(key);
    return entry && entry->kind == Kind::String ? std::get<std::string>(entry->value) : std::string(defaultValue);
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    if (!upsert_) return false;
    sqlite3_bind_int(upsert_, 3, value);
    return Write(key, {Kind::Int, value});
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!upsert_) return false;
    sqlite3_bind_double(upsert_, 3, value);
    // Read back as SQLite keeps it, a double, so memory and file agree.
    return Write(key, {Kind::Float, double(value)});
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!upsert_) return false;
    BindText(upsert_, 3, value);
    return Write(key, {Kind::String, std::string(value)});
}

bool KeyValueStore::Write(std::string_view key, Entry entry) {
    StatementUse use{upsert_};
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(entry.kind));
    // Outside an explicit transaction each statement commits on its own before step returns.
    if (sqlite3_step(upsert_) == SQLITE_DONE) {
        read_.insert_or_assign(std::string(key), std::move(entry));
        platform::PersistSaves();
        return true;
    }
    // What the file holds now is read again, not assumed.
    if (auto known = read_.find(key); known != read_.end()) read_.erase(known);
    LogError("could not store \"" + std::string(key) + "\" in " + file_.string() + ": " + sqlite3_errmsg(db_));
    return false;
}

}  // namespace engine
