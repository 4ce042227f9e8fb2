/*
 * Checks that level JSON is read into LevelData and written back without loss, and that bad input
 * costs no more than it must. Parse hands text to ParseLevelData under the source name "test",
 * which is why the expected errors begin with "test: ". Filler and FloatKeys are visitors given to
 * the records' static Fields functions, so they follow the same field lists the records declare.
 * Wrong types, numbers out of range and surplus objects lose just the value or entry concerned,
 * while text that is no level object gives nullopt. Tests that look at errors create a LogCapture
 * before they parse.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "leveldata/LevelDataJson.h"
#include "leveldata/LevelLimits.h"
#include "support/LogCapture.h"

using namespace foundation;
using namespace leveldata;

namespace {

using Json = nlohmann::ordered_json;

// Fails the running test when no level comes back, but still returns a default one so the caller's
// checks can go on. It uses EXPECT because gtest's ASSERT macros need a function returning void.
LevelData Parse(const std::string& text) {
    auto level = ParseLevelData(text, "test");
    EXPECT_TRUE(level) << text;
    return level.value_or(LevelData{});
}

// Gives every field of a record a value of its own, unlike its default, and every list two
// entries, so a write-then-read shows any key the reader and writer treat differently.
struct Filler {
    // One counter runs through the whole level, so strings and numbers at different places get
    // different values and a mix-up of two fields shows.
    int next = 0;
    // The form Fields calls for each member; the key is ignored since only the value matters here.
    template <class T>
    void operator()(const char*, T& value) {
        Fill(value);
    }

    // The accented letter sends text outside ASCII through both writer and reader.
    void Fill(std::string& s) { s = "n\u00e9" + std::to_string(++next); }
    // A bool has no third value, so it is flipped to differ from its default instead of being made
    // unique.
    void Fill(bool& b) { b = !b; }
    // The first value drawn gives -1001, far from the small defaults.
    void Fill(int& i) { i = -1000 - ++next; }
    // The third value drawn gives about 0.67. The results must stay inside the ranges the reader
    // accepts, or it would keep the default and the round trip would differ.
    void Fill(float& f) { f = 0.1f * float(++next) + 0.37f; }  // not exact in binary
    void Fill(engine::Vec2& v) {
        Fill(v.x);
        Fill(v.y);
    }
    // More specialised than the record template below, so lists land here. The counter runs on
    // between the two entries, so a swap or a repeated entry is noticed.
    template <class T>
    void Fill(std::vector<T>& list) {
        list.resize(2);
        for (T& r : list) Fill(r);
    }
    // Takes whatever the overloads above do not, and so needs a type with a static Fields. Nested
    // records are filled by the same call going deeper.
    template <class T>
    void Fill(T& record) {
        T::Fields(record, *this);
    }
};

LevelData EveryFieldFilled() {
    LevelData level;
    Filler filler;
    filler.Fill(level);
    return level;
}

// The keys in the order they stand in the text: ordered_json keeps that order, where the plain
// json type would sort them.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(LevelDataJson, EmptyObjectReadsAsDefaults) {
    LevelData level = Parse("{}");
    EXPECT_EQ(level, LevelData{});
    // The comparison above holds for whatever the defaults are; these literals pin the actual
    // values.
    EXPECT_EQ(level.name, "Level 1");
    EXPECT_EQ(level.levelShape, 1);
    EXPECT_EQ(level.helix.GetPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(level.bag.GetPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(level.bag.isWaitForBag);
    EXPECT_TRUE(level.listPlatform.empty() && level.listRope.empty());
}

TEST(LevelDataJson, MissingKeysKeepTheirDefaults) {
    // Keys are left out at several depths. The teleport has an inputObject with only x and no
    // outputObject at all, and both must come out complete.
    LevelData level = Parse(R"({"listCannonObject":[{"x":1}],"listBalloonObject":[{}],
                                "listWindObject":[{}],"listTeleport":[{"inputObject":{"x":4}}]})");
    const CannonObject& cannon = level.listCannonObject.at(0);
    EXPECT_EQ(cannon.x, 1);
    EXPECT_EQ(cannon.force, 400);
    EXPECT_EQ(cannon.scaleX, 1);
    EXPECT_TRUE(cannon.isStatic);
    EXPECT_EQ(level.listBalloonObject.at(0).velocity, 0.24f);
    EXPECT_EQ(level.listWindObject.at(0).GetScale(), Vector3(1, 1, 1));
    EXPECT_EQ(level.listTeleport.at(0).inputObject.x, 4);
    EXPECT_EQ(level.listTeleport.at(0).outputObject.GetPosition(), Vector3(0, 0, 0));
}

TEST(LevelDataJson, ObstacleListsUseTheirHistoricKeys) {
    LevelData level = Parse(R"({"listObtacleSmall":[{"x":1}],"listObtacleMedium":[{"x":2},{"x":3}]})");
    EXPECT_EQ(level.listObstacleSmall.size(), 1u);
    EXPECT_EQ(level.listObstacleMedium.size(), 2u);

    // The correct spelling is not the file's key: such objects are lost.
    level = Parse(R"({"listObstacleSmall":[{"x":1}],"listObstacleMedium":[{"x":2}]})");
    EXPECT_TRUE(level.listObstacleSmall.empty() && level.listObstacleMedium.empty());

    std::string written = LevelDataToJson(EveryFieldFilled());
    // The quotes are part of the search, so only the whole key matches and not a longer one
    // containing it.
    EXPECT_NE(written.find("\"listObtacleSmall\""), std::string::npos);
    EXPECT_NE(written.find("\"listObtacleMedium\""), std::string::npos);
    EXPECT_EQ(written.find("listObstacleSmall"), std::string::npos);
}

TEST(LevelDataJson, WriteThenReadGivesTheSameLevel) {
    LevelData level = EveryFieldFilled();
    // If the filler left the level at its defaults, the round trip below would pass without
    // proving anything.
    ASSERT_NE(level, LevelData{});
    EXPECT_EQ(Parse(LevelDataToJson(level)), level);
}

TEST(LevelDataJson, WriterEmitsKeysInDeclarationOrder) {
    // The filled level has two entries in each list, which the lookups of [0] and [1] below rely
    // on.
    Json written = Json::parse(LevelDataToJson(EveryFieldFilled()));
    const std::vector<std::string> base = {"name", "x", "y", "isStatic", "rotate"};
    // The shared keys come first and a record's own follow, so the bag is expected as name, x, y,
    // isStatic, rotate, isWaitForBag.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> keys = base;
        keys.insert(keys.end(), extra.begin(), extra.end());
        return keys;
    };
    struct Case {
        Json object;
        std::vector<std::string> keys;
    };
    // Comparing vectors checks order and completeness at once: a key added to one of these records
    // has to be added here in its place. The helix speed is a bare vector and has no base keys.
    const Case cases[] = {
        {written,
         {"name",
          "levelID",
          "episodeId",
          "levelShape",
          "isWaterLevel",
          "listStars",
          "helix",
          "bag",
          "listPlatform",
          "listPlatformCircleTiny",
          "listPlatformCircleSmall",
          "listPlatformCircleMedium",
          "listObtacleSmall",
          "listObtacleMedium",
          "listObstacleStickMedium",
          "listObstacleRecMedium",
          "listCannonObject",
          "listSeesawObject",
          "listWindObject",
          "listForbiddenObject",
          "listBalloonObject",
          "listSpikeObject",
          "listDynamite",
          "listTeleport",
          "listBee",
          "listBouncy",
          "listNail",
          "listRocket",
          "listRope"}},
        {written["listStars"][0], base},
        {written["helix"], with({"timeMoving", "speed"})},
        {written["helix"]["speed"], {"x", "y"}},
        {written["bag"], with({"isWaitForBag"})},
        {written["listPlatform"][0], with({"width", "height", "timeMoving", "speed", "speedRotate", "maxRotate"})},
        {written["listObstacleRecMedium"][0], with({"width", "height"})},
        {written["listCannonObject"][0], with({"force", "scaleX", "listMouseObjects"})},
        {written["listCannonObject"][0]["listMouseObjects"][1], base},
        {written["listWindObject"][0], with({"scaleX", "scaleY", "sizeX", "sizeY"})},
        {written["listForbiddenObject"][0], with({"sizeX", "sizeY"})},
        {written["listBalloonObject"][0], with({"isFlyUp", "velocity", "scaleX"})},
        {written["listSpikeObject"][0], with({"width", "height"})},
        {written["listTeleport"][0], with({"inputObject", "outputObject"})},
        {written["listTeleport"][0]["outputObject"], base},
        {written["listRope"][1], base},
    };
    for (const Case& c : cases) EXPECT_EQ(Keys(c.object), c.keys) << c.object.dump();
}

TEST(LevelDataJson, FloatsAreWrittenInTheirShortestForm) {
    LevelData level;
    // One balloon with its default velocity of 0.24f is enough to get such a float written.
    level.listBalloonObject.emplace_back();
    std::string written = LevelDataToJson(level);
    EXPECT_NE(written.find("\"velocity\": 0.24"), std::string::npos) << written;
    // 0.24f widened to a double prints as 0.23999999..., which is what writing floats as doubles
    // would put in the file.
    EXPECT_EQ(written.find("0.2399"), std::string::npos);
}

TEST(LevelDataJson, ReadsKeysInAnyOrderAndIgnoresUnknownOnes) {
    std::ifstream file(NUBBO_SOURCE_DIR "/tests/fixtures/levels/Level1.json");
    std::stringstream text;
    // If the file cannot be opened, the text stays empty and Parse reports that there is no level.
    text << file.rdbuf();
    testsupport::LogCapture log;
    LevelData level = Parse(text.str());
    // Unknown keys pass without a single line in the log, unlike known keys with a wrong type.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(level.levelShape, 2);
    EXPECT_EQ(level.helix.speed, engine::Vec2(0.5f, 0));
    EXPECT_FALSE(level.bag.isWaitForBag);
    EXPECT_EQ(level.listPlatform.at(0).GetSize(), Vector3(3, 0.4f, 0));
    EXPECT_EQ(level.listPlatform.at(0).name, "floor");
    const CannonObject& cannon = level.listCannonObject.at(0);
    EXPECT_EQ(cannon.scaleX, -1);
    EXPECT_EQ(cannon.force, 400);
    // Guards the index on the next line.
    ASSERT_EQ(cannon.listMouseObjects.size(), 2u);
    EXPECT_EQ(cannon.listMouseObjects[1].GetPosition(), Vector3(2.5f, -1.5f, 0));
    EXPECT_EQ(level.listTeleport.at(0).outputObject.GetRotate(), Vector3(0, 0, 90));
    EXPECT_EQ(level.listObstacleSmall.size(), 1u);
}

TEST(LevelDataJson, WrongTypesKeepTheDefaultAndSayWhere) {
    // `where` is the path of the value in the text, with list positions in brackets, and `kept`
    // tells whether the parsed level held on to the default there.
    struct Case {
        const char* text;
        const char* where;  // in the log line
        std::function<bool(const LevelData&)> kept;
    };
    // 3.5 is not rounded and 5000000000 does not fit an int, so both leave levelID at 1. Damage
    // stays local: a speed with x "a" and y 2 reads as (0, 2). A list entry that is no object is
    // dropped instead of defaulted, so [5,{"x":2}] gives one platform with x 2, while the log
    // names position 0 of the text.
    const Case cases[] = {
        {R"({"levelID":"3"})", "levelID", [](auto& l) { return l.levelID == 1; }},
        {R"({"levelID":3.5})", "levelID", [](auto& l) { return l.levelID == 1; }},
        {R"({"levelID":5000000000})", "levelID", [](auto& l) { return l.levelID == 1; }},
        {R"({"episodeId":-3000000000})", "episodeId", [](auto& l) { return l.episodeId == 10; }},
        {R"({"name":null})", "name", [](auto& l) { return l.name == "Level 1"; }},
        {R"({"isWaterLevel":1})", "isWaterLevel", [](auto& l) { return !l.isWaterLevel; }},
        {R"({"bag":[]})", "bag", [](auto& l) { return l.bag.isWaitForBag; }},
        {R"({"helix":{"speed":{"x":"a","y":2}}})", "helix.speed.x",
         [](auto& l) { return l.helix.speed == engine::Vec2(0, 2); }},
        {R"({"listStars":[{"x":1e300,"y":1}]})", "listStars[0].x",
         [](auto& l) { return l.listStars.at(0).GetPosition() == Vector3(0, 1, 0); }},
        {R"({"listPlatform":{}})", "listPlatform", [](auto& l) { return l.listPlatform.empty(); }},
        {R"({"listPlatform":[5,{"x":2}]})", "listPlatform[0]",
         [](auto& l) { return l.listPlatform.size() == 1 && l.listPlatform[0].x == 2; }},
        {R"({"listCannonObject":[{"listMouseObjects":[{"x":true}]}]})", "listCannonObject[0].listMouseObjects[0].x",
         [](auto& l) { return l.listCannonObject.at(0).listMouseObjects.at(0).x == 0; }},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so an earlier case's error cannot satisfy this one.
        testsupport::LogCapture log;
        LevelData level = Parse(c.text);
        EXPECT_TRUE(c.kept(level)) << c.text;
        // The space after the path marks its end: without it, "bag" would also match an error
        // about a field inside the bag.
        EXPECT_TRUE(log.ErrorsContaining(std::string("test: ") + c.where + " ") > 0) << c.text;
    }
}

TEST(LevelDataJson, TextThatIsNotALevelObjectGivesNoLevel) {
    // The first three do not parse at all; the others are valid JSON whose root is not an object,
    // the last being a string that merely contains "{}".
    for (const char* text : {"", "not json", R"({"levelID":)", "[]", "42", "null", "\"{}\""}) {
        testsupport::LogCapture log;
        EXPECT_EQ(ParseLevelData(text, "Levels/Level7"), std::nullopt) << text;
        // The error carries the source name passed as the second argument, which tells the reader
        // which level failed.
        EXPECT_TRUE(log.ErrorsContaining("Levels/Level7: not a level") > 0) << text;
    }
}

// Huge but finite numbers used to reach the physics and abort it, or stall it for minutes.
TEST(LevelDataJson, NumbersOutOfTheirRangeKeepTheDefaultAndSayWhere) {
    struct Case {
        const char* text;
        const char* where;
        std::function<bool(const LevelData&)> kept;
    };
    // Each bad number falls back alone: a width of 1e20 becomes 0 while the height of 1 beside it
    // stays. Size and time also have a lower end, so a width of -3 and a timeMoving of -1 read as
    // 0. Where a case holds two bad numbers, both defaults are checked but only one log line.
    const Case cases[] = {
        {R"({"listPlatform":[{"width":1e20,"height":1}]})", "listPlatform[0].width",
         [](auto& l) { return l.listPlatform.at(0).GetSize() == Vector3(0, 1, 0); }},
        {R"({"listPlatform":[{"width":2,"height":1e20}]})", "listPlatform[0].height",
         [](auto& l) { return l.listPlatform.at(0).GetSize() == Vector3(2, 0, 0); }},
        {R"({"listCannonObject":[{"scaleX":1e20,"force":-1e9}]})", "listCannonObject[0].scaleX",
         [](auto& l) { return l.listCannonObject.at(0).scaleX == 1 && l.listCannonObject.at(0).force == 400; }},
        {R"({"listRope":[{"x":3.4e38,"y":2}]})", "listRope[0].x",
         [](auto& l) { return l.listRope.at(0).GetPosition() == Vector3(0, 2, 0); }},
        {R"({"listSpikeObject":[{"width":-3}]})", "listSpikeObject[0].width",
         [](auto& l) { return l.listSpikeObject.at(0).width == 0; }},
        {R"({"helix":{"timeMoving":-1,"speed":{"x":1e6,"y":1}}})", "helix.speed.x",
         [](auto& l) { return l.helix.timeMoving == 0 && l.helix.speed == engine::Vec2(0, 1); }},
        {R"({"listTeleport":[{"outputObject":{"rotate":1e30}}]})", "listTeleport[0].outputObject.rotate",
         [](auto& l) { return l.listTeleport.at(0).outputObject.rotate == 0; }},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        LevelData level = Parse(c.text);
        EXPECT_TRUE(c.kept(level)) << c.text;
        // The words "should be from" tell a range error apart from one about a wrong type.
        EXPECT_TRUE(log.ErrorsContaining(std::string("test: ") + c.where + " should be from ") > 0) << c.text;
    }
    // The edges of the ranges still read.
    LevelData edge = Parse(R"({"listPlatform":[{"x":-500,"y":500,"width":200,"height":0}]})");
    // Both ends count as inside: the width of 200 and the positions -500 and 500 come back as
    // written and not as the default 0.
    EXPECT_EQ(edge.listPlatform.at(0).GetSize(), Vector3(200, 0, 0));
    EXPECT_EQ(edge.listPlatform.at(0).GetPosition(), Vector3(-500, 500, 0));
}

namespace {
// Every float key in the level's records, however deep.
struct FloatKeys {
    std::vector<std::string> keys;
    // Notes the bare key without its path, because FloatRange is asked by key alone: fields with
    // the same name in different records share one range.
    void operator()(const char* key, float&) { keys.push_back(key); }
    // A vector is written as an object with x and y, so it counts as those two keys.
    void operator()(const char*, engine::Vec2& v) {
        (*this)("x", v.x);
        (*this)("y", v.y);
    }
    // The lists of a default level are empty, so one default item is made just to walk its fields.
    // Lists whose items have no Fields are passed over.
    template <class T>
    void operator()(const char*, std::vector<T>&) {
        if constexpr (requires(T & t) { T::Fields(t, *this); }) {
            T item;
            T::Fields(item, *this);
        }
    }
    // Records are walked further. Ints, bools and strings have no Fields and add nothing; a float
    // never gets here, since the exact overload above wins.
    template <class T>
    void operator()(const char*, T& value) {
        if constexpr (requires(T & t) { T::Fields(t, *this); }) T::Fields(value, *this);
    }
};
}  // namespace

TEST(LevelDataJson, EveryFloatOfALevelHasARange) {
    LevelData level;
    FloatKeys found;
    LevelData::Fields(level, found);
    // Had the visitor reached nothing, the loop below would pass without checking a single key.
    ASSERT_GT(found.keys.size(), 10u);
    for (const std::string& key : found.keys) EXPECT_TRUE(leveldata::level_limits::FloatRange(key)) << key;
}

// JSON allows it, a float does not hold it: the text is refused as a whole, without an exception.
TEST(LevelDataJson, ANumberTooBigForADoubleGivesNoLevel) {
    testsupport::LogCapture log;
    // 1e400 is beyond the largest double, about 1.8e308, so the JSON text itself is refused. The
    // 1e300 in the wrong-types test does fit a double and costs only its own field.
    EXPECT_EQ(ParseLevelData(R"({"listStars":[{"x":1e400}]})", "Levels/Level3"), std::nullopt);
    EXPECT_EQ(log.ErrorsContaining("Levels/Level3: not a level"), 1);
}

TEST(LevelDataJson, ObjectsPastWhatALevelHoldsAreDroppedLastFirst) {
    // Builds a list of `count` equal entries from one object's text.
    auto many = [](int count, const char* object) {
        Json entries = Json::array();
        for (int i = 0; i < count; ++i) entries.push_back(Json::parse(object));
        return entries;
    };
    struct Case {
        std::string text;
        const char* where;
        std::function<bool(const LevelData&)> kept;
    };
    // A list can have its own limit, as 101 ropes come down to 11, and all objects share a total.
    // In the last case 75 stars and 2 cannons stay and leave room for a single mouse: the first
    // cannon keeps one of three, the second none, and the ropes, which come last in a level, lose
    // all three. Both cannons survive, so a list's entries are counted before the mice inside
    // them.
    const Case cases[] = {
        {Json{{"listCannonObject", many(10000, R"({"x":1,"y":1})")}}.dump(), "listCannonObject holds 10000",
         [](auto& l) { return l.listCannonObject.size() == 40; }},
        {Json{{"listRope", many(101, R"({"x":1,"y":1})")}}.dump(), "listRope holds 101",
         [](auto& l) { return l.listRope.size() == 11; }},
        {Json{{"listSeesawObject", many(101, "{}")}}.dump(), "listSeesawObject holds 101",
         [](auto& l) { return l.listSeesawObject.size() == 40; }},
        // Earlier lists take their share first; mice count as well.
        {Json{{"listStars", many(75, "{}")},
              {"listRope", many(3, "{}")},
              {"listCannonObject", many(2, R"({"listMouseObjects":[{},{},{}]})")}}
             .dump(),
         "listCannonObject[1].listMouseObjects holds 3",
         [](auto& l) {
             return l.listStars.size() == 75 && l.listRope.empty() && l.listCannonObject.size() == 2 &&
                    l.listCannonObject[0].listMouseObjects.size() == 1 &&
                    l.listCannonObject[1].listMouseObjects.empty();
         }},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        LevelData level = Parse(c.text);
        // Names the path and not the text, which for 10000 cannons would flood the output.
        EXPECT_TRUE(c.kept(level)) << c.where;
        // One line per shortened list, however much goes: the first case drops 9960 cannons and
        // still logs once.
        EXPECT_EQ(log.ErrorsContaining(std::string("test: ") + c.where + " objects"), 1) << c.where;
    }
}
