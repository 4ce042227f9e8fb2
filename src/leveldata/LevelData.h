#pragma once
// The level file's records: one LevelData per level, holding the hero's and bag's start, the
// stars and one list per kind of level object. The keys in each Fields() are the file's
// keys, misspellings included ("listObtacleSmall", "listObtacleMedium"): shipped levels depend
// on them.
//
// Each record lists its keys once, in file order, in a static Fields(self, visit); the JSON
// reader and writer (LevelDataJson.h) both walk that list, so the two can never disagree.
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "foundation/Vector3.h"

// Base of every placed object.
namespace leveldata {

struct ObjectData {
    std::string name;
    float x = 0;
    float y = 0;
    bool isStatic = true;  // carried through files; play ignores it
    float rotate = 0;      // degrees, counter-clockwise

    foundation::Vector3 GetPosition() const { return {x, y, 0}; }
    foundation::Vector3 GetRotate() const { return {0, 0, rotate}; }
    void SetPosition(foundation::Vector3 v) {
        x = v.x;
        y = v.y;
    }
    void SetRotate(foundation::Vector3 v) { rotate = v.z; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("x", self.x);
        visit("y", self.y);
        visit("isStatic", self.isStatic);
        visit("rotate", self.rotate);
    }
    bool operator==(const ObjectData&) const = default;
};

struct StarData : ObjectData {};

// The hero's start. speed is the offset of one leg of its back-and-forth walk, which takes
// timeMoving seconds; 0 means the hero stands.
struct HelixData : ObjectData {
    float timeMoving = 0;
    engine::Vec2 speed;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("timeMoving", self.timeMoving);
        visit("speed", self.speed);
    }
    bool operator==(const HelixData&) const = default;
};

struct HelixBagData : ObjectData {
    bool isWaitForBag = true;  // the level is won by reaching the bag, not by shielding the hero

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("isWaitForBag", self.isWaitForBag);
    }
    bool operator==(const HelixBagData&) const = default;
};

struct PlatformData : ObjectData {
    float width = 0;
    float height = 0;
    float timeMoving = 0;   // seconds per leg of its back-and-forth motion
    engine::Vec2 speed;     // offset of one leg
    float speedRotate = 0;  // seconds per swing
    float maxRotate = 0;    // degrees it turns to and back from; 0 = it does not turn

    foundation::Vector3 GetSize() const { return {width, height, 0}; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("width", self.width);
        visit("height", self.height);
        visit("timeMoving", self.timeMoving);
        visit("speed", self.speed);
        visit("speedRotate", self.speedRotate);
        visit("maxRotate", self.maxRotate);
    }
    bool operator==(const PlatformData&) const = default;
};

struct PlatformCircleTiny : ObjectData {};
struct PlatformCircleSmall : ObjectData {};
struct PlatformCircleMedium : ObjectData {};
struct ObstacleCircleSmall : ObjectData {};
struct ObstacleCircleMedium : ObjectData {};
struct ObstacleStickMedium : ObjectData {};

// A wall of any size.
struct ObstacleRecMedium : ObjectData {
    float width = 0;
    float height = 0;

    foundation::Vector3 GetSize() const { return {width, height, 0}; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("width", self.width);
        visit("height", self.height);
    }
    bool operator==(const ObstacleRecMedium&) const = default;
};

struct MouseObject : ObjectData {};

// rotate is the barrel angle.
struct CannonObject : ObjectData {
    float force = 400;                          // push given to the ball
    float scaleX = 1;                           // 1 faces right, -1 left
    std::vector<MouseObject> listMouseObjects;  // the cannon's mice, by index

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("force", self.force);
        visit("scaleX", self.scaleX);
        visit("listMouseObjects", self.listMouseObjects);
    }
    bool operator==(const CannonObject&) const = default;
};

// rotate is applied relative to the seesaw's parent.
struct SeesawObject : ObjectData {};

struct WindObject : ObjectData {
    float scaleX = 1;  // carried, not applied
    float scaleY = 1;
    float sizeX = 0;
    float sizeY = 0;

    engine::Vec2 GetSize() const { return {sizeX, sizeY}; }
    void SetSize(engine::Vec2 v) {
        sizeX = v.x;
        sizeY = v.y;
    }
    foundation::Vector3 GetScale() const { return {scaleX, scaleY, 1}; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("scaleX", self.scaleX);
        visit("scaleY", self.scaleY);
        visit("sizeX", self.sizeX);
        visit("sizeY", self.sizeY);
    }
    bool operator==(const WindObject&) const = default;
};

// An area where drawing is forbidden.
struct ForbiddenObject : ObjectData {
    float sizeX = 0;
    float sizeY = 0;

    engine::Vec2 GetSize() const { return {sizeX, sizeY}; }
    void SetSize(engine::Vec2 v) {
        sizeX = v.x;
        sizeY = v.y;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("sizeX", self.sizeX);
        visit("sizeY", self.sizeY);
    }
    bool operator==(const ForbiddenObject&) const = default;
};

// A live balloon may point at the object it caught; that link means nothing in a stored level,
// so the record does not carry it.
struct BalloonObject : ObjectData {
    bool isFlyUp = false;    // rises once it has caught something; else sinks slowly
    float velocity = 0.24f;  // carried; the balloon's behaviour does not use it
    float scaleX = 1;        // 1 or -1, horizontal facing

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("isFlyUp", self.isFlyUp);
        visit("velocity", self.velocity);
        visit("scaleX", self.scaleX);
    }
    bool operator==(const BalloonObject&) const = default;
};

struct SpikeObject : ObjectData {
    float width = 0;
    float height = 0;

    foundation::Vector3 GetSize() const { return {width, height, 0}; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("width", self.width);
        visit("height", self.height);
    }
    bool operator==(const SpikeObject&) const = default;
};

struct DynamiteObject : ObjectData {};

// One end of a teleport.
struct TeleportData : ObjectData {};

// A teleport pair; its own x, y and rotate are not used, only its two ends place it.
struct TeleportObjectData : ObjectData {
    TeleportData inputObject;
    TeleportData outputObject;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        ObjectData::Fields(self, visit);
        visit("inputObject", self.inputObject);
        visit("outputObject", self.outputObject);
    }
    bool operator==(const TeleportObjectData&) const = default;
};

struct BeeData : ObjectData {};
struct BouncyWallData : ObjectData {};
struct NailObjectData : ObjectData {};
struct RocketObjectData : ObjectData {};
struct RopeObjectData : ObjectData {};

// A whole level: the file's top-level object.
struct LevelData {
    std::string name = "Level 1";
    int levelID = 1;     // carried, not read by play
    int episodeId = 10;  // carried, not read by play
    int levelShape = 1;
    bool isWaterLevel = false;
    std::vector<StarData> listStars;
    HelixData helix;
    HelixBagData bag;
    std::vector<PlatformData> listPlatform;
    std::vector<PlatformCircleTiny> listPlatformCircleTiny;
    std::vector<PlatformCircleSmall> listPlatformCircleSmall;
    std::vector<PlatformCircleMedium> listPlatformCircleMedium;
    std::vector<ObstacleCircleSmall> listObstacleSmall;
    std::vector<ObstacleCircleMedium> listObstacleMedium;
    std::vector<ObstacleStickMedium> listObstacleStickMedium;
    std::vector<ObstacleRecMedium> listObstacleRecMedium;
    std::vector<CannonObject> listCannonObject;
    std::vector<SeesawObject> listSeesawObject;
    std::vector<WindObject> listWindObject;
    std::vector<ForbiddenObject> listForbiddenObject;
    std::vector<BalloonObject> listBalloonObject;
    std::vector<SpikeObject> listSpikeObject;
    std::vector<DynamiteObject> listDynamite;
    std::vector<TeleportObjectData> listTeleport;
    std::vector<BeeData> listBee;
    std::vector<BouncyWallData> listBouncy;
    std::vector<NailObjectData> listNail;
    std::vector<RocketObjectData> listRocket;
    std::vector<RopeObjectData> listRope;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("levelID", self.levelID);
        visit("episodeId", self.episodeId);
        visit("levelShape", self.levelShape);
        visit("isWaterLevel", self.isWaterLevel);
        visit("listStars", self.listStars);
        visit("helix", self.helix);
        visit("bag", self.bag);
        visit("listPlatform", self.listPlatform);
        visit("listPlatformCircleTiny", self.listPlatformCircleTiny);
        visit("listPlatformCircleSmall", self.listPlatformCircleSmall);
        visit("listPlatformCircleMedium", self.listPlatformCircleMedium);
        visit("listObtacleSmall", self.listObstacleSmall);
        visit("listObtacleMedium", self.listObstacleMedium);
        visit("listObstacleStickMedium", self.listObstacleStickMedium);
        visit("listObstacleRecMedium", self.listObstacleRecMedium);
        visit("listCannonObject", self.listCannonObject);
        visit("listSeesawObject", self.listSeesawObject);
        visit("listWindObject", self.listWindObject);
        visit("listForbiddenObject", self.listForbiddenObject);
        visit("listBalloonObject", self.listBalloonObject);
        visit("listSpikeObject", self.listSpikeObject);
        visit("listDynamite", self.listDynamite);
        visit("listTeleport", self.listTeleport);
        visit("listBee", self.listBee);
        visit("listBouncy", self.listBouncy);
        visit("listNail", self.listNail);
        visit("listRocket", self.listRocket);
        visit("listRope", self.listRope);
    }
    bool operator==(const LevelData&) const = default;
};

// The text resource of level n: "Levels/Level{n}", or "Levels/Level{n}A" in destructive mode.
inline std::string LevelResourceName(int level, bool destructive) {
    return "Levels/Level" + std::to_string(level) + (destructive ? "A" : "");
}

}  // namespace leveldata
