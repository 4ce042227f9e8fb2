#pragma once
// Everything the level code knows about one kind of level object: the level file's list that
// holds it, its tag and template, how it appears, how a record is applied to a placed copy and
// how placed copies are read back into records. The loader, its clearing and appear step, the
// scene writer and the design tool walk the table of kinds instead of naming kinds one by one;
// adding a kind is one entry there plus the kind's template and art.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "leveldata/LevelData.h"

// How a placed copy comes in.
namespace items {

enum class Appear {
    AtOnce,
    Grow,   // scales up from a speck to the scale it has once placed
    Widen,  // a platform: its picture widens from nothing, its collider is whole at once
};

struct LevelKind {
    std::string name;      // the template's object name, e.g. "obstacle_circle_small"
    std::string fileList;  // the level file's key, e.g. "listObtacleSmall"
    std::string tag;       // the scene writer finds copies by it (and by name, where kinds share a tag)
    engine::Prefab (*prefab)() = nullptr;
    Appear appear = Appear::Grow;
    bool withPlatforms = false;  // built first, before the level starts playing
    bool destructible = false;   // what the destructive variant must knock down

    // The records of this kind in a level.
    std::function<size_t(const leveldata::LevelData&)> count;
    // Record `index` -> a fresh copy of the template.
    std::function<void(const leveldata::LevelData&, size_t index, engine::GameObject&)> apply;
    // Live copies -> records appended to the level.
    std::function<void(const std::vector<engine::GameObject*>&, leveldata::LevelData&)> read;
};

// What every kind of a level-file list shares: its names, template and appear rule.
struct KindInfo {
    const char* name;
    const char* fileList;
    const char* tag;
    engine::Prefab (*prefab)();
    Appear appear = Appear::Grow;
    bool withPlatforms = false;
    bool destructible = false;
};

// The placements most kinds need.
namespace placing {

// Position only.
template <class Record>
void Place(const Record& record, engine::GameObject& object) {
    object.transform().SetPosition(record.GetPosition().ToVec2());
}
// Position and rotation.
template <class Record>
void PlaceTurned(const Record& record, engine::GameObject& object) {
    Place(record, object);
    object.transform().SetRotation(record.GetRotate().z);
}
template <class Record>
Record ReadPlace(const engine::GameObject& object) {
    Record record;
    record.SetPosition(object.transform().Position());
    return record;
}
template <class Record>
Record ReadTurned(const engine::GameObject& object) {
    Record record = ReadPlace<Record>(object);
    record.rotate = object.transform().Rotation();
    return record;
}

}  // namespace placing

inline LevelKind KindOf(const KindInfo& info) {
    LevelKind kind;
    kind.name = info.name;
    kind.fileList = info.fileList;
    kind.tag = info.tag;
    kind.prefab = info.prefab;
    kind.appear = info.appear;
    kind.withPlatforms = info.withPlatforms;
    kind.destructible = info.destructible;
    return kind;
}

// A kind stored as a list of records in the level file.
template <class Record>
LevelKind ListKind(const KindInfo& info, std::vector<Record> leveldata::LevelData::*list,
                   void (*apply)(const Record&, engine::GameObject&), Record (*read)(const engine::GameObject&)) {
    LevelKind kind = KindOf(info);
    kind.count = [list](const leveldata::LevelData& level) { return (level.*list).size(); };
    kind.apply = [list, apply](const leveldata::LevelData& level, size_t i, engine::GameObject& object) {
        apply((level.*list)[i], object);
    };
    kind.read = [list, read](const std::vector<engine::GameObject*>& objects, leveldata::LevelData& level) {
        for (const engine::GameObject* object : objects) (level.*list).push_back(read(*object));
    };
    return kind;
}

// A list kind whose behaviour component carries the record: it goes in through `set` and comes
// back through `get`; a copy without the component is read by its place alone.
template <class Record, class Item>
LevelKind ItemKind(const KindInfo& info, std::vector<Record> leveldata::LevelData::*list,
                   void (Item::*set)(const Record&), Record (Item::*get)() const) {
    LevelKind kind = KindOf(info);
    kind.count = [list](const leveldata::LevelData& level) { return (level.*list).size(); };
    kind.apply = [list, set](const leveldata::LevelData& level, size_t i, engine::GameObject& object) {
        if (Item* item = object.GetComponent<Item>()) (item->*set)((level.*list)[i]);
    };
    kind.read = [list, get](const std::vector<engine::GameObject*>& objects, leveldata::LevelData& level) {
        for (const engine::GameObject* object : objects) {
            const Item* item = object->GetComponent<Item>();
            (level.*list).push_back(item ? (item->*get)() : placing::ReadTurned<Record>(*object));
        }
    };
    return kind;
}

// A kind the level file holds exactly one of (the hero, the bag).
template <class Record>
LevelKind SingleKind(const KindInfo& info, Record leveldata::LevelData::*record,
                     void (*apply)(const Record&, engine::GameObject&), Record (*read)(const engine::GameObject&)) {
    LevelKind kind = KindOf(info);
    kind.count = [](const leveldata::LevelData&) { return size_t{1}; };
    kind.apply = [record, apply](const leveldata::LevelData& level, size_t, engine::GameObject& object) {
        apply(level.*record, object);
    };
    kind.read = [record, read](const std::vector<engine::GameObject*>& objects, leveldata::LevelData& level) {
        if (!objects.empty()) level.*record = read(*objects.front());
    };
    return kind;
}

}  // namespace items
