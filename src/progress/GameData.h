#pragma once
// The progression record and its parts, as stored under "DEFINE_SAVE_GAME_DATA". The keys in
// each Fields() are the stored keys, misspellings included ("episoleId", "ListCharater",
// "currentEpisole", "requireStart"): saved records depend on them.
//
// Each record lists its keys once, in stored order, in a static Fields(self, visit); the JSON
// reader and writer (RecordJson.h) both walk that list.
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "foundation/Vector3.h"

// -1 locked, 0 open but not yet won, 1 to 3 the best result.
namespace progress {

struct LevelItemData {
    int stars = -1;
    int levelItemId = 0;  // 20 x episode + position
    int levelPos = 0;     // 0 to 19
    int episodeId = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("stars", self.stars);
        visit("levelItemId", self.levelItemId);
        visit("levelPos", self.levelPos);
        visit("episodeId", self.episodeId);
    }
    bool operator==(const LevelItemData&) const = default;
};

struct EpisodeData {
    std::string name;
    bool isUnlock = true;       // stored only: episodes open by total stars
    int episodeId = 1;          // which episode card picture is shown
    int requireStart = 0;       // total stars needed to enter
    int currentStart = 0;       // stored only
    int maxStart = 600;         // stored only
    int currentLevel = -1;      // stored only
    bool isJustUnlock = false;  // opened by finishing the previous episode, not yet shown opened
    std::vector<LevelItemData> listLevelItemData;

    // Stars won in this episode (locked and open levels count nothing).
    int CurrentStars() const;
    int MaxStars() const { return 3 * static_cast<int>(listLevelItemData.size()); }
    bool IsUnlock() const { return !listLevelItemData.empty() && listLevelItemData.front().stars >= 0; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("isUnlock", self.isUnlock);
        visit("episoleId", self.episodeId);
        visit("requireStart", self.requireStart);
        visit("currentStart", self.currentStart);
        visit("maxStart", self.maxStart);
        visit("currentLevel", self.currentLevel);
        visit("isJustUnlock", self.isJustUnlock);
        visit("listLevelItemData", self.listLevelItemData);
    }
    bool operator==(const EpisodeData&) const = default;
};

// One look of the hero: a body and a hat.
struct CharacterData {
    int bodyID = 0;
    int hatID = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bodyID", self.bodyID);
        visit("hatID", self.hatID);
    }
    bool operator==(const CharacterData&) const = default;
};

// A stain mark the hero carries from level to level, as placed under the hero.
struct SplatterData {
    engine::Vec2 position;
    foundation::Vector3 scale{1, 1, 1};
    foundation::Vector3 rotate;  // Euler angles in degrees
    engine::Color color;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("scale", self.scale);
        visit("rotate", self.rotate);
        visit("color", self.color);
    }
    bool operator==(const SplatterData&) const = default;
};

// Shop entries: stored with the record, never filled by the game.
struct SkinData {
    int id = 0;
    std::string name;
    int price = 0;
    bool isUnlock = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("name", self.name);
        visit("price", self.price);
        visit("isUnlock", self.isUnlock);
    }
    bool operator==(const SkinData&) const = default;
};

struct ColorData : SkinData {
    bool operator==(const ColorData&) const = default;
};

struct GameData {
    std::vector<EpisodeData> listEpisodes;  // index = episode number
    std::vector<SkinData> ListSkins;
    std::vector<ColorData> ListColor;
    std::vector<CharacterData> ListCharater;    // unlocked looks
    std::vector<CharacterData> ListUnlockChar;  // looks still locked, rebuilt before a roulette draw
    std::vector<SplatterData> ListSplatter;
    int currentBody = 0;
    int currentHat = 0;
    int currentEpisode = 0;
    int currentLevelId = 1;
    bool isHome = true;  // written, never read

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("listEpisodes", self.listEpisodes);
        visit("ListSkins", self.ListSkins);
        visit("ListColor", self.ListColor);
        visit("ListCharater", self.ListCharater);
        visit("ListUnlockChar", self.ListUnlockChar);
        visit("ListSplatter", self.ListSplatter);
        visit("currentBody", self.currentBody);
        visit("currentHat", self.currentHat);
        visit("currentEpisole", self.currentEpisode);
        visit("currentLevelId", self.currentLevelId);
        visit("isHome", self.isHome);
    }
    bool operator==(const GameData&) const = default;
};

}  // namespace progress
