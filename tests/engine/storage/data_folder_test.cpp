/*
 * Checks that a data folder replaces files whole, refuses names that would leave it, and picks its
 * default place from the environment. Tests work in a temporary directory and list it afterwards,
 * so a leftover partial file fails a test just as wrong content does. The failing write runs in a
 * forked child because the size limit would otherwise hold for the whole test process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "ChildProcess.h"
#include "engine/storage/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::DataFolder;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {
// Lists folders as well as files, relative to the directory. Sorting is needed because directory
// iteration has no set order.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.push_back(std::filesystem::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets an environment variable for one scope; null unsets it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, since the pointer from getenv may no longer hold it after
        // setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(DataFolder, MakesTheFolderAndReplacesFilesWhole) {
    TempDir dir;
    DataFolder folder(dir / "data");
    ASSERT_TRUE(std::filesystem::is_directory(dir / "data"));

    // The explicit length keeps the leading zero byte, which would otherwise end the string at
    // once.
    const std::string bytes("\x00\x01 cache \xFF", 10);
    EXPECT_FALSE(folder.ReadFile("cache.bin"));
    EXPECT_TRUE(folder.WriteFile("cache.bin", bytes));
    EXPECT_EQ(folder.ReadFile("cache.bin"), bytes);
    EXPECT_TRUE(folder.WriteFile("cache.bin", "short"));
    EXPECT_EQ(folder.ReadFile("cache.bin"), "short");
    EXPECT_TRUE(folder.WriteFile("queue/events.bin", "e"));
    EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"cache.bin", "queue", "queue/events.bin"}));

    EXPECT_TRUE(folder.Exists("cache.bin"));
    EXPECT_TRUE(folder.Remove("cache.bin"));
    EXPECT_FALSE(folder.Exists("cache.bin"));
    EXPECT_FALSE(folder.ReadFile("cache.bin"));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(folder.Remove("cache.bin"));
}

TEST(DataFolder, FailedWriteLeavesThePreviousFileWhole) {
    TempDir dir;
    DataFolder folder(dir.Path());
    ASSERT_TRUE(folder.WriteFile("config.bin", "previous"));
    // A file size limit cuts the write off part way, as a full disk would.
    int code = testsupport::RunInChild([&] {
        // By default this signal kills the process. Once it is ignored, a write past the limit
        // fails with an error that the folder can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        bool written = folder.WriteFile("config.bin", std::string(1 << 20, 'x'));
        // Exit code 1 means the write claimed success, 2 that it did not log exactly one error.
        return written ? 1 : log.ErrorsContaining("could not write") == 1 ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.ReadFile("config.bin"), "previous");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"config.bin"}));
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
    TempDir dir;
    DataFolder folder(dir / "data");
    LogCapture log;
    for (const char* name : {"../x", "/tmp/x", "", "a/../../x", ".", "..", "a//b", "dir/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.PathOf(name));
        EXPECT_FALSE(folder.WriteFile(name, "bytes"));
        EXPECT_FALSE(folder.ReadFile(name));
        EXPECT_FALSE(folder.Exists(name));
        EXPECT_FALSE(folder.Remove(name));
    }
    // One refusal for each of the five calls made with that name.
    EXPECT_EQ(log.ErrorsContaining("refused file name \"../x\""), 5);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"data"}));
}

TEST(DataFolder, DefaultIsTheXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* xdg;
        const char* expected;
    } const cases[] = {
        {"/xdg/data", "/xdg/data/nubbo"},
        {nullptr, "/home/player/.local/share/nubbo"},
        {"relative/data", "/home/player/.local/share/nubbo"},  // a relative XDG path is ignored
    };
    for (const auto& c : cases) {
        // Restored at the end of each pass, so the cases do not affect each other.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
    }
}
