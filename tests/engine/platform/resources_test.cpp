/*
 * Checks how a resource name is turned into the text of a file under a list of root folders. The
 * fixture writes a small tree into a temporary folder, each test hands some of it to the static
 * root list, and LoadText or Exists is then asked by names without the .json ending. LoadText
 * keeps an empty file ("") apart from no text (nullopt), and captured log lines tell a refused
 * name from one that is merely absent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::Resources;
namespace fs = std::filesystem;

namespace {
// Two roots holding Levels/Level1 with different text, and Levels/Level2 only in the second.
class ResourcesTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    fs::path base = dir.Path();
    fs::path overrideRoot = base / "override";
    fs::path shippedRoot = base / "shipped";

    void SetUp() override {
        Write(overrideRoot / "Levels/Level1.json", "override");
        Write(shippedRoot / "Levels/Level1.json", "shipped");
        Write(shippedRoot / "Levels/Level2.json", "");
        Write(base / "secret.json", "outside");
    }
    // The roots are static, so without this a later test would start with paths into a folder that
    // is already gone.
    void TearDown() override { Resources::SetRoots({}); }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};
}  // namespace

TEST_F(ResourcesTest, FirstRootHoldingTheFileWins) {
    Resources::SetRoots({overrideRoot, shippedRoot});
    EXPECT_EQ(Resources::LoadText("Levels/Level1"), "override");
    EXPECT_EQ(Resources::LoadText("Levels/Level2"), "");  // found, empty: not the same as missing
    EXPECT_EQ(Resources::LoadText("Levels/Level3"), std::nullopt);

    Resources::SetRoots({"", shippedRoot});  // no --resources given
    EXPECT_EQ(Resources::Roots().size(), 1u);
    EXPECT_EQ(Resources::LoadText("Levels/Level1"), "shipped");
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootsAreRefused) {
    // With Levels itself as the root, "../../secret" points at the secret.json in base, which does
    // exist. The explicit length 8 in the last name keeps its zero byte and the x after it.
    Resources::SetRoots({overrideRoot / "Levels"});
    const std::string names[] = {"../secret",
                                 "../../secret",
                                 "Levels/../../secret",
                                 "..",
                                 (base / "secret").string(),
                                 "..\\secret",
                                 "",
                                 std::string("Level1\0x", 8)};
    for (const std::string& name : names) {
        // A fresh capture for each name, so one refusal cannot count for the next. Without the log
        // check, a name that simply finds no file would pass too.
        testsupport::LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_TRUE(log.ErrorsContaining("refused") > 0) << name;
    }
    testsupport::LogCapture log;
    EXPECT_EQ(Resources::LoadText("./Level1"), "override");  // harmless steps still work
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResourcesTest, AFileThatCannotBeReadIsThereButGivesNoText) {
    fs::create_directories(overrideRoot / "Levels/Level4.json");  // a folder where the file should be
    Write(overrideRoot / "Levels/Level5.json", "locked");
    fs::permissions(overrideRoot / "Levels/Level5.json", fs::perms::none);
    Resources::SetRoots({overrideRoot, shippedRoot});

    EXPECT_EQ(Resources::LoadText("Levels/Level4"), std::nullopt);
    EXPECT_TRUE(Resources::Exists("Levels/Level4"));
    EXPECT_TRUE(Resources::Exists("Levels/Level5"));
    if (!std::ifstream(overrideRoot / "Levels/Level5.json")) {  // not when run as root
        testsupport::LogCapture log;
        EXPECT_EQ(Resources::LoadText("Levels/Level5"), std::nullopt);
        EXPECT_EQ(log.ErrorsContaining("could not read"), 1);
    }
    EXPECT_TRUE(Resources::Exists("Levels/Level2"));
    EXPECT_FALSE(Resources::Exists("Levels/Level3"));
    EXPECT_FALSE(Resources::Exists("../secret"));
}

TEST_F(ResourcesTest, AFileLargerThanAnyResourceIsNotRead) {
    // The wrapping adds 9 characters before the x's and 2 after: 5 * 1048576 + 11 = 5242891, the
    // size the message must give.
    Write(overrideRoot / "Levels/Level6.json", "{\"name\":\"" + std::string(5 << 20, 'x') + "\"}");
    Resources::SetRoots({overrideRoot, shippedRoot});
    testsupport::LogCapture log;
    EXPECT_EQ(Resources::LoadText("Levels/Level6"), std::nullopt);
    EXPECT_EQ(log.ErrorsContaining("Level6.json is 5242891 bytes, more than"), 1);
}
