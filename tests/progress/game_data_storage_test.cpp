/*
 * Checks how the game record is written to and read back from the key-value store, down to its
 * JSON text. LoadData fills in what a short record lacks; when it meets one it cannot read, it
 * copies the stored value to a key ending in _CORRUPT and starts from defaults. That copy has to
 * be made during the load, because start-up saves straight afterwards and replaces the original.
 * Tests that check a round trip wipe gameData between saving and loading, so the values can come
 * only from the store.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "StoreFixture.h"
#include "progress/GameDataController.h"
#include "support/LogCapture.h"

using namespace foundation;
using namespace progress;

using GDC = GameDataController;

namespace {
const std::string kKey = "DEFINE_SAVE_GAME_DATA";

class GameDataStorageTest : public StoreFixture {
protected:
    std::string Stored() const { return store.GetString(kKey); }
    // SQLite's file change counter: every committed write moves it.
    uint32_t Writes() const {
        // The file is opened anew on each call, so the number comes from disk and not from the
        // store object. It is four bytes, high byte first, and stays 0 if the read fails.
        std::ifstream file(store.File(), std::ios::binary);
        unsigned char bytes[4] = {};
        file.seekg(24);
        file.read(reinterpret_cast<char*>(bytes), 4);
        return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    }
};
}  // namespace

TEST_F(GameDataStorageTest, FreshRecordIsStoredInItsFieldOrder) {
    GDC::LoadData();
    GDC::SaveData();
    const std::string text = Stored();
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
    // starts with this.
    EXPECT_EQ(
        text.rfind(
            R"({"listEpisodes":[{"name":"EPISODE 1","isUnlock":true,"episoleId":0,"requireStart":0,"currentStart":0,)"
            R"("maxStart":600,"currentLevel":0,"isJustUnlock":false,"listLevelItemData":[)"
            R"({"stars":0,"levelItemId":0,"levelPos":0,"episodeId":0},{"stars":-1,"levelItemId":1,"levelPos":1,"episodeId":0},)",
            0),
        0u);
    // Episode 2 has index 1: its first level is id 20, it asks for 40 stars, and a currentLevel of
    // -1 goes with being locked.
    EXPECT_NE(text.find(R"({"name":"EPISODE 2","isUnlock":false,"episoleId":1,"requireStart":40,"currentStart":0,)"
                        R"("maxStart":600,"currentLevel":-1,"isJustUnlock":false,"listLevelItemData":[)"
                        R"({"stars":-1,"levelItemId":20,"levelPos":0,"episodeId":1},)"),
              std::string::npos);
    const std::string tail = R"("ListSkins":[],"ListColor":[],"ListCharater":[],"ListUnlockChar":[],"ListSplatter":[],)"
                             R"("currentBody":0,"currentHat":0,"currentEpisole":0,"currentLevelId":1,"isHome":true})";
    // Without this check a shorter text would make the unsigned subtraction below wrap round.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(GameDataStorageTest, ASaveWithNothingChangedWritesNothingAndAChangeIsStillStored) {
    GDC::LoadData();
    GDC::SaveData();
    const uint32_t first = Writes();
    GDC::LoadData();
    GDC::SaveData();  // as start-up does
    // The second save finds the same content as the stored one, so no write is committed.
    EXPECT_EQ(Writes(), first);
    // No setter is involved, so SaveData has to notice the change from the content itself.
    GDC::gameData.currentLevelId = 9;  // changed in place, as the screens do, then saved
    GDC::SaveData();
    EXPECT_GT(Writes(), first);
    GDC::gameData = GameData{};
    GDC::LoadData();
    EXPECT_EQ(GDC::gameData.currentLevelId, 9);
}

TEST_F(GameDataStorageTest, StoredRecordComesBackAsItWas) {
    GDC::LoadData();
    GDC::OnPlayGame(27);
    GDC::SetCompleteLevel(3, 27, 1);
    GDC::UnlockCharacter({2, 11});
    GDC::GetRandomData();
    GDC::gameData.ListSkins.push_back({4, "red", 120, true});
    GDC::gameData.ListColor.push_back({});
    // The floats must come out in short form: 0.1f is written as 0.1, not as the longer decimal
    // value of the float, and whole numbers keep a .0 such as 359.0.
    GDC::AddSplatter({{0.1f, -2.35f}, {1.5f, 0.75f, 1}, {0, 0, 359}, {1, 1, 1, 0.2f}});
    const GameData saved = GDC::gameData;
    // No SaveData call was made: AddSplatter stored the record, including the skin and colour
    // pushed in place before it.
    EXPECT_NE(Stored().find(R"({"position":{"x":0.1,"y":-2.35},"scale":{"x":1.5,"y":0.75,"z":1.0},)"
                            R"("rotate":{"x":0.0,"y":0.0,"z":359.0},"color":{"r":1.0,"g":1.0,"b":1.0,"a":0.2}})"),
              std::string::npos);

    GDC::gameData = GameData{};
    GDC::LoadData();
    EXPECT_EQ(GDC::gameData, saved);
    EXPECT_EQ(store.Contains(kKey + "_CORRUPT"), false);
}

TEST_F(GameDataStorageTest, StoredRecordKeepsItsValuesAndDefaultsForMissingKeys) {
    // One episode with one level is a short record, not a damaged one. The missing maxStart
    // becomes 600, the other 99 episodes are added, and nothing is kept aside.
    store.SetString(kKey, R"({"listEpisodes":[{"name":"MINE","listLevelItemData":[{"stars":2}]}],"currentLevelId":7})");
    GDC::LoadData();
    ASSERT_EQ(GDC::gameData.listEpisodes.size(), 100u);
    EXPECT_EQ(GDC::gameData.listEpisodes[0].name, "MINE");
    EXPECT_EQ(GDC::gameData.listEpisodes[0].maxStart, 600);
    EXPECT_EQ(GDC::gameData.listEpisodes[0].listLevelItemData[0].stars, 2);
    EXPECT_EQ(GDC::CurrentLevelID(), 7);
    EXPECT_TRUE(GDC::gameData.isHome);
    EXPECT_FALSE(store.Contains(kKey + "_CORRUPT"));
}

// A record short of episodes or levels refused every win in the gap, so it was never saved again.
TEST_F(GameDataStorageTest, StoredRecordShortOfEpisodesOrLevelsIsFilledAndSavesWinsAgain) {
    testsupport::LogCapture log;
    store.SetString(kKey, R"({"listEpisodes":[{"listLevelItemData":[]}],"currentLevelId":3})");
    GDC::LoadData();
    // The 20 levels are those added to the one stored episode; the levels inside the 99 new
    // episodes are not counted.
    EXPECT_EQ(log.ErrorsContaining("added 99 episodes and 20 levels"), 1);
    const auto& episodes = GDC::gameData.listEpisodes;
    ASSERT_EQ(episodes.size(), 100u);
    EXPECT_EQ(episodes[0].name, "");  // stored values stay, even the constructed defaults
    EXPECT_EQ(episodes[1].name, "EPISODE 2");
    EXPECT_EQ(episodes[99].requireStart, 3960);
    for (const EpisodeData& episode : episodes) ASSERT_EQ(episode.listLevelItemData.size(), 20u);
    EXPECT_EQ(episodes[0].listLevelItemData[0].stars, 0);
    EXPECT_EQ(episodes[0].listLevelItemData[3].levelItemId, 3);

    // The stored current level is 3, so the win lands on position 3 and opens position 4, both of
    // which exist only because the load added them.
    ASSERT_TRUE(GDC::SetCompleteLevel(2));
    GDC::SaveData();
    GDC::gameData = GameData{};
    GDC::LoadData();
    EXPECT_EQ(GDC::gameData.listEpisodes[0].listLevelItemData[3].stars, 2);
    EXPECT_EQ(GDC::gameData.listEpisodes[0].listLevelItemData[4].stars, 0);
}

TEST_F(GameDataStorageTest, UnreadableRecordIsKeptAsideBeforeDefaultsAreSaved) {
    struct Case {
        std::string text;
        size_t episodesAfter;
    } const cases[] = {
        {R"({"listEpisodes":[{"name":"EPI)", 100},                             // cut off mid-write
        {R"([1,2,3])", 100},                                                   // not an object
        {R"({"listEpisodes":[]})", 100},                                       // nothing playable
        {R"({"listEpisodes":"lots"})", 100},                                   // wrong kind for the whole list
        {R"({"listEpisodes":[{"listLevelItemData":[{"stars":"3"}]}]})", 100},  // one bad value: the rest is kept
        {R"({"listEpisodes":[{"name":")" + std::string(5 << 20, 'x') + R"("}]})", 100},  // far beyond any real record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        // A fresh store for each case, since a second damaged record in the same store would go to
        // a numbered key instead of _CORRUPT.
        testsupport::TempDir caseDir;
        engine::KeyValueStore caseStore(caseDir / "prefs.db");
        foundation::OfflineData::Use(&caseStore);
        testsupport::LogCapture log;
        caseStore.SetString(kKey, c.text);

        GDC::LoadData();
        // This save replaces the damaged text under the main key, so the copy checked below can
        // only have been taken by LoadData.
        GDC::SaveData();  // as the play controller does right after loading

        EXPECT_EQ(GDC::gameData.listEpisodes.size(), c.episodesAfter);
        EXPECT_EQ(caseStore.GetString(kKey + "_CORRUPT"), c.text);
        EXPECT_EQ(log.ErrorsContaining("DEFINE_SAVE_GAME_DATA_CORRUPT"), 1);
    }
    // caseStore is gone after its loop turn, so OfflineData must stop pointing at it before
    // anything else reads through it.
    foundation::OfflineData::Use(&store);
}

TEST_F(GameDataStorageTest, ARecordStoredAsAnotherKindOrAsNullIsKeptAsideToo) {
    // Writes the row as an older build or a damaged file could have left it.
    auto raw = [](const std::filesystem::path& file, const char* sql) {
        // A separate SQLite connection writes kinds of row that the store's own setters do not
        // produce. A failed ASSERT here leaves only the lambda.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    using Write = std::function<void(engine::KeyValueStore&, const std::filesystem::path&)>;
    struct Case {
        const char* name;
        Write write;
        std::string kept;
    };
    // Numbers are kept aside as text, 42 and 2.5, and NULL becomes an empty string.
    const std::vector<Case> cases = {
        {"an int", [](auto& s, auto&) { s.SetInt(kKey, 42); }, "42"},
        {"a float", [](auto& s, auto&) { s.SetFloat(kKey, 2.5f); }, "2.5"},
        {"NULL", [&](auto&, auto& f) { raw(f, "INSERT INTO entries VALUES('DEFINE_SAVE_GAME_DATA', 3, NULL)"); }, ""},
        {"an unknown kind",
         [&](auto&, auto& f) { raw(f, "INSERT INTO entries VALUES('DEFINE_SAVE_GAME_DATA', 9, '{\"a\":1}')"); },
         "{\"a\":1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir caseDir;
        const auto file = caseDir / "prefs.db";
        {
            // The writer is closed at the end of this block, before caseStore opens the same file.
            // It must exist first, because the raw inserts need the entries table to be there.
            engine::KeyValueStore writer(file);
            c.write(writer, file);
        }
        // The next start reads the row from the file.
        engine::KeyValueStore caseStore(file);
        foundation::OfflineData::Use(&caseStore);
        testsupport::LogCapture log;
        GDC::LoadData();
        GDC::SaveData();
        EXPECT_EQ(GDC::gameData.listEpisodes.size(), 100u);
        // For the NULL row the copy is an empty string, so only Contains can tell it from no copy
        // at all.
        ASSERT_TRUE(caseStore.Contains(kKey + "_CORRUPT"));
        EXPECT_EQ(caseStore.GetString(kKey + "_CORRUPT"), c.kept);
        EXPECT_EQ(log.ErrorsContaining("DEFINE_SAVE_GAME_DATA_CORRUPT"), 1);
    }
    foundation::OfflineData::Use(&store);
}

TEST_F(GameDataStorageTest, ALaterDamagedRecordDoesNotReplaceTheFirstOneKeptAside) {
    testsupport::LogCapture log;
    // The first text takes _CORRUPT and the different second one takes _CORRUPT_2. The third load
    // meets a text that is already kept, so it adds no further key.
    for (const char* text : {"{first", "{second", "{second"}) {
        store.SetString(kKey, text);
        GDC::LoadData();
    }
    EXPECT_EQ(store.GetString(kKey + "_CORRUPT"), "{first");
    EXPECT_EQ(store.GetString(kKey + "_CORRUPT_2"), "{second");
    EXPECT_FALSE(store.Contains(kKey + "_CORRUPT_3"));
}
