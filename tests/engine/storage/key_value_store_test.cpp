/*
 * Checks a key-value store kept in a SQLite file: typed reads, reopening, damaged files, paths
 * that cannot be opened, and writes that fail or are followed by a kill. Most tests write through
 * one store and read through a second one on the same file, because a store answers reads of its
 * own values from memory and so proves nothing about the file. Tests that lower a process limit or
 * kill the writer do it in a forked child, which leaves the test process as it was. The parent
 * then opens the file itself to see what was kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>

#include "ChildProcess.h"
#include "engine/storage/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::KeyValueStore;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads the whole file as raw bytes, so a file that was moved aside can be compared with what it
// held before.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(KeyValueStore, TypedValuesSurviveReopenAndReadOnlyAsTheirKind) {
    TempDir dir;
    // The explicit length carries the string past its zero byte; built from a plain C string it
    // would end after the seven characters before it.
    const std::string text("{\"a\":1}\0tail \xC3\xA9", 14);
    {
        // The inner scope closes this store, so the reads after it come from the file through a
        // new one.
        KeyValueStore store(dir / "prefs.db");
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetInt("min", INT_MIN));
        EXPECT_TRUE(store.SetInt("max", INT_MAX));
        EXPECT_TRUE(store.SetFloat("f", -0.1f));
        EXPECT_TRUE(store.SetString("s", text));
        EXPECT_TRUE(store.SetString("empty", ""));
        // The writer reads its own values from memory: they must be the ones in the file.
        EXPECT_EQ(store.GetInt("min", 7), INT_MIN);
        // Compared exactly, not nearly: the float must come back as the same value although 0.1
        // has no exact binary form.
        EXPECT_EQ(store.GetFloat("f", 7), -0.1f);
        EXPECT_EQ(store.GetString("s", "d"), text);
        EXPECT_EQ(store.GetInt("s", 7), 7);
        EXPECT_FALSE(store.Contains("missing"));
        EXPECT_TRUE(store.SetInt("missing", 5));  // a key read as absent, then set
        EXPECT_EQ(store.GetInt("missing", 7), 5);
        EXPECT_TRUE(store.SetInt("missing", 6));
    }
    KeyValueStore store(dir / "prefs.db");
    EXPECT_EQ(store.GetInt("missing", 7), 6);
    EXPECT_EQ(store.GetInt("min", 7), INT_MIN);
    EXPECT_EQ(store.GetInt("max", 7), INT_MAX);
    EXPECT_EQ(store.GetFloat("f", 7), -0.1f);
    EXPECT_EQ(store.GetString("s", "d"), text);
    EXPECT_TRUE(store.Contains("empty"));
    // The default differs from the stored value, which tells an empty string that is present from
    // a key that is absent.
    EXPECT_EQ(store.GetString("empty", "d"), "");
    EXPECT_FALSE(store.Contains("absent"));
    EXPECT_EQ(store.GetInt("absent", 7), 7);

    // Another kind reads as the default, as a phone's preference store does.
    EXPECT_EQ(store.GetFloat("max", 7), 7);
    EXPECT_EQ(store.GetString("max", "d"), "d");
    EXPECT_EQ(store.GetInt("f", 7), 7);
    EXPECT_EQ(store.GetInt("s", 7), 7);

    // A key holds one value: setting another kind replaces it.
    EXPECT_TRUE(store.SetString("max", "now text"));
    EXPECT_EQ(store.GetInt("max", 7), 7);
    EXPECT_EQ(store.GetString("max"), "now text");
    // A second store opened while the first is still open already finds the new value in the file.
    EXPECT_EQ(KeyValueStore(dir / "prefs.db").GetString("max"), "now text");
}

TEST(KeyValueStore, KeysAndValuesAreDataNotSql) {
    TempDir dir;
    KeyValueStore store(dir / "prefs.db");
    // The quote would close a text literal if the key were pasted into a statement. The read of
    // "other" below then shows that the table is still there.
    const std::string key = "k'); DROP TABLE entries; --";
    EXPECT_TRUE(store.SetString(key, "v' OR '1'='1"));
    EXPECT_TRUE(store.SetInt("other", 3));
    EXPECT_EQ(store.GetString(key), "v' OR '1'='1");
    EXPECT_EQ(store.GetInt("other"), 3);
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndAFreshStoreMade) {
    // Garbage is refused on open; a damaged page only by the integrity check.
    using Damage = std::function<void(const std::filesystem::path&)>;
    Damage garbage = [](const std::filesystem::path& file) { WriteBytes(file, std::string(4096, '\x5A')); };
    Damage damagedPage = [](const std::filesystem::path& file) {
        // The value is longer than two pages of 4096 bytes, so the file has pages after the first
        // to damage. The temporary store closes at the end of the statement, before the file is
        // overwritten.
        KeyValueStore(file).SetString("k", std::string(9000, 'v'));
        // Opening for both input and output keeps the contents. Writing from offset 4096 spares
        // the first page with the SQLite header, so the file still looks like a database when it
        // is opened.
        std::fstream(file, std::ios::binary | std::ios::in | std::ios::out)
            .seekp(4096)
            .write(std::string(4096, 'Z').data(), 4096);
    };
    // Nothing is broken in this file: it is a sound database whose entries table was made with
    // other SQL, and it must be moved aside like the damaged ones.
    Damage foreignSchema = [](const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE entries(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    for (const Damage& damage : {garbage, damagedPage, foreignSchema}) {
        TempDir dir;
        const auto file = dir / "prefs.db";
        damage(file);
        // Taken before the store touches the file, to show later that it was moved byte for byte.
        const std::string damaged = ReadBytes(file);
        WriteBytes(dir / "prefs.db.corrupt-1", "older");  // an earlier one is kept, not overwritten

        LogCapture log;
        {
            KeyValueStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(log.ErrorsContaining("moved aside as " + (dir / "prefs.db.corrupt-2").string()), 1);
            EXPECT_FALSE(store.Contains("k"));
            EXPECT_TRUE(store.SetInt("k", 5));
        }
        EXPECT_EQ(ReadBytes(dir / "prefs.db.corrupt-2"), damaged);
        EXPECT_EQ(ReadBytes(dir / "prefs.db.corrupt-1"), "older");
        // Opening once more shows that the fresh store is itself accepted and not moved aside in
        // turn.
        EXPECT_EQ(KeyValueStore(file).GetInt("k"), 5);
        // Counts the lines of both openings: the one error is all that was logged.
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(KeyValueStore, UnopenablePathKeepsValuesInMemory) {
    TempDir dir;
    LogCapture log;
    // SQLite creates a missing file but not a missing folder, so the open fails.
    KeyValueStore store(dir / "no-such-folder" / "prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.ErrorsContaining("kept in memory"), 1);
    // Succeeds although nothing reaches a disk: callers that only set and get need not care that
    // the store is in memory.
    EXPECT_TRUE(store.SetInt("k", 5));
    EXPECT_EQ(store.GetInt("k"), 5);
}

TEST(KeyValueStore, AStoreThatCannotBeReachedIsLeftInPlace) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // The temporary store is closed before the fork, as a SQLite connection must not be carried
    // into a child process.
    ASSERT_TRUE(KeyValueStore(file).SetInt("stars", 31));
    // Out of file handles: SQLite cannot even open the file, which says nothing of its state.
    int code = testsupport::RunInChild([&] {
        LogCapture log;
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        // Handles that are already open keep working; only new ones are refused. The limit applies
        // to the child and ends with it.
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        KeyValueStore store(file);
        // A failed expectation recorded in the child would be lost with it, so each check has its
        // own exit code and the parent compares that with 0.
        if (store.IsPersistent()) return 1;
        if (log.ErrorsContaining("kept in memory") != 1) return 2;
        return 0;
    });
    EXPECT_EQ(code, 0);
    // No file was moved aside: failing to open a store is not taken as proof of damage.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.corrupt-1"));
    EXPECT_EQ(KeyValueStore(file).GetInt("stars"), 31);
}

TEST(KeyValueStore, ValueSurvivesWriterKilledRightAfterSet) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // Tells the parent when both values are set, so the kill can come neither too early nor after
    // a guessed delay.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        // Opened after the fork, so the connection belongs to the child alone.
        KeyValueStore store(file);
        bool ok = store.SetString("progress", "level 12") && store.SetInt("stars", 31);
        char byte = ok ? 1 : 0;
        [[maybe_unused]] auto sent = ::write(ready[1], &byte, 1);
        for (;;) ::pause();  // still holding the store open when killed
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child reports. The parent has closed its own write end, so if the child
    // dies first the read returns 0 instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Ended by the signal, so the store's destructor never ran: what the file holds was written by
    // the set calls themselves.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(byte, 1);

    KeyValueStore store(file);
    EXPECT_EQ(store.GetString("progress"), "level 12");
    EXPECT_EQ(store.GetInt("stars"), 31);
}

TEST(KeyValueStore, FailedWriteIsLoggedAndKeepsThePreviousValue) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // A file size limit stands in for a full disk; the limit is the child's alone.
    int code = testsupport::RunInChild([&] {
        LogCapture log;
        KeyValueStore store(file);
        if (!store.SetString("save", "old")) return 1;
        // Writing past the size limit raises this signal, which by default ends the process.
        // Ignored, it leaves the write to fail with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // No file the child writes may grow past the present size of the store, so a value of 1
        // MiB cannot fit.
        limit.rlim_cur = std::filesystem::file_size(file);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (store.SetString("save", std::string(1 << 20, 'x'))) return 2;
        if (log.ErrorsContaining("could not store \"save\"") != 1) return 3;
        // The failed value must not linger in the store's memory either, or this process would
        // read something the file does not hold.
        if (store.GetString("save") != "old") return 4;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KeyValueStore(file).GetString("save"), "old");
}
