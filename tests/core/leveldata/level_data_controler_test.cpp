/*
 * Checks the holder of the current level: LoadData fills it with a default level only when it is
 * empty, and GetLevelJsonData gives text that ParseLevelData turns back into an equal level. The
 * level sits in the static LevelDataControler::levelData, which outlives a test, so the fixture
 * empties it before and after each of its tests. The last two tests touch only plain records and
 * resource names and need no fixture.
 */
#include <gtest/gtest.h>

#include "leveldata/LevelDataControler.h"
#include "leveldata/LevelDataJson.h"
#include "support/LogCapture.h"

namespace {
struct LevelDataControlerTest : ::testing::Test {
    void SetUp() override { LevelDataControler::levelData.reset(); }
    void TearDown() override { LevelDataControler::levelData.reset(); }
};
}  // namespace

TEST_F(LevelDataControlerTest, LoadDataMakesADefaultLevelOnlyWhenThereIsNone) {
    EXPECT_EQ(LevelDataControler::GetLevelData(), nullptr);
    LevelDataControler::LoadData();
    ASSERT_NE(LevelDataControler::GetLevelData(), nullptr);
    EXPECT_EQ(*LevelDataControler::GetLevelData(), LevelData{});

    // 42 marks the level in place: a second LoadData that built a new default would wipe it out.
    LevelDataControler::GetLevelData()->levelID = 42;
    LevelDataControler::LoadData();
    EXPECT_EQ(LevelDataControler::GetLevelData()->levelID, 42);
}

TEST_F(LevelDataControlerTest, JsonTextIsTheCurrentLevelAndNoneWithoutOne) {
    {
        testsupport::LogCapture log;
        EXPECT_EQ(LevelDataControler::GetLevelJsonData(), std::nullopt);
        EXPECT_FALSE(log.lines.empty());
    }
    LevelData level;
    level.levelShape = 3;
    level.listNail.emplace_back().SetPosition({3, 4, 5});
    LevelDataControler::levelData = level;
    auto text = LevelDataControler::GetLevelJsonData();
    ASSERT_TRUE(text);
    EXPECT_EQ(ParseLevelData(*text), level);
}

TEST(LevelData, AccessorsDropTheThirdAxis) {
    ObjectData o;
    o.SetPosition({3, 4, 5});
    o.SetRotate({10, 20, 30});
    EXPECT_EQ(o.x, 3);
    EXPECT_EQ(o.y, 4);
    EXPECT_EQ(o.GetPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(o.GetRotate(), Vector3(0, 0, 30));
}

TEST(LevelData, ResourceNames) {
    EXPECT_EQ(LevelResourceName(12, false), "Levels/Level12");
    EXPECT_EQ(LevelResourceName(12, true), "Levels/Level12A");
}
