#include "progress/GameDataController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/math/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "foundation/RecordJson.h"
#include "progress/Constant.h"
#include "progress/DefineString.h"
#include "progress/KeepAside.h"

namespace progress {

using foundation::Logger;
using foundation::OfflineData;

namespace {
void Refuse(const std::string& what) {
    Logger::Error("GameDataController - " + what + ": refused, the record is unchanged");
}

// Positions are worked out in 64 bits: episode and level numbers may come from a stored record.
template <class T>
T* At(std::vector<T>& list, int64_t pos) {
    // The pointer goes straight into the list, so it is valid only until the list grows or is
    // replaced, as LoadData does.
    return pos >= 0 && pos < static_cast<int64_t>(list.size()) ? &list[static_cast<size_t>(pos)] : nullptr;
}
}  // namespace

namespace {
LevelItemData DefaultLevel(int episode, int pos) {
    LevelItemData level;
    level.levelPos = pos;
    // Position 3 of episode 2 gets id 20 * 2 + 3 = 43.
    level.levelItemId = GameDataController::LEVELS_PER_EPISODE * episode + pos;
    level.episodeId = episode;
    // Only the very first level of the game starts open; the others start locked at -1 and open
    // through wins or GetLevelDataAtPos.
    level.stars = episode == 0 && pos == 0 ? 0 : -1;
    return level;
}

EpisodeData DefaultEpisode(int i) {
    EpisodeData episode;
    episode.name = "EPISODE " + std::to_string(i + 1);
    episode.episodeId = i;
    episode.isUnlock = i == 0;
    episode.currentLevel = i == 0 ? 0 : -1;
    for (int pos = 0; pos < GameDataController::LEVELS_PER_EPISODE; ++pos)
        episode.listLevelItemData.push_back(DefaultLevel(i, pos));
    episode.requireStart = 40 * i;
    episode.currentStart = 0;
    episode.maxStart = 600;
    return episode;
}

// A stored record short of episodes or levels would refuse every win there, and so never be
// saved again: fill the gaps with defaults, keeping every value it holds.
void FillMissingEpisodesAndLevels(GameData& data) {
    int addedEpisodes = 0, addedLevels = 0;
    for (int i = 0; i < DefineString::DEFINE_TOTAL_EPISODE; ++i) {
        if (static_cast<size_t>(i) == data.listEpisodes.size()) {
            data.listEpisodes.push_back(DefaultEpisode(i));
            ++addedEpisodes;
            continue;
        }
        auto& levels = data.listEpisodes[static_cast<size_t>(i)].listLevelItemData;
        for (int pos = static_cast<int>(levels.size()); pos < GameDataController::LEVELS_PER_EPISODE;
             ++pos, ++addedLevels)
            levels.push_back(DefaultLevel(i, pos));
    }
    if (addedEpisodes > 0 || addedLevels > 0)
        Logger::Error("GameDataController - the stored record was short: added " + std::to_string(addedEpisodes) +
                      " episodes and " + std::to_string(addedLevels) + " levels with their defaults");
}
}  // namespace

void GameDataController::LoadData() {
    const std::string& key = DefineString::DEFINE_SAVE_GAME_DATA;
    const std::string text = OfflineData::GetString(key, "");
    gameData = GameData{};
    if (text.empty()) {
        // Stored as another kind, or as NULL, it reads as nothing: it is still kept before the
        // fresh record replaces it.
        const engine::KeyValueStore* store = OfflineData::Store();
        if (auto stored = store ? store->Stored(key) : std::nullopt; stored && stored->kind != "text")
            KeepAside(key, stored->text, "it is stored as " + stored->kind + ", not as a text");
        AddDefaultEpisodes();
        return;
    }
    // 100 episodes of 20 levels come to some 140 KB; parsing a record hundreds of times that
    // would hold up every start, and saving it again every change.
    constexpr size_t kMostRecordBytes = 4 << 20;
    foundation::ParsedRecord<GameData> parsed;
    if (text.size() > kMostRecordBytes)
        parsed.problem = "it is " + std::to_string(text.size()) + " bytes, more than a record of every level has";
    else
        parsed = foundation::ParseRecord<GameData>(text);
    if (parsed.record && parsed.record->listEpisodes.empty()) {
        // No level could be played from it: treat it as unreadable.
        parsed.record.reset();
        parsed.problem = "it holds no episodes";
    }
    if (!parsed.problem.empty()) KeepAside(key, text, parsed.problem);
    if (parsed.record) {
        gameData = std::move(*parsed.record);
        FillMissingEpisodesAndLevels(gameData);
    } else {
        AddDefaultEpisodes();
    }
}

void GameDataController::SaveData() {
    // Saves come after every change and also when nothing changed (start-up saves what it just
    // loaded): a record the store already holds is not written again, which spares a committed
    // transaction and its sync to disk.
    const std::string& key = DefineString::DEFINE_SAVE_GAME_DATA;
    std::string text = foundation::RecordToJson(gameData);
    if (OfflineData::GetString(key, "") != text) OfflineData::SetString(key, text);
}

void GameDataController::AddDefaultEpisodes() {
    for (int i = 0; i < DefineString::DEFINE_TOTAL_EPISODE; ++i) gameData.listEpisodes.push_back(DefaultEpisode(i));
}

int GameDataController::CurrentLevelID() {
    // The correction is written back, so SetNextLevel can store 101 and have this turn it into 1.
    if (gameData.currentLevelId <= 0 || gameData.currentLevelId > MAX_LEVEL_ID) gameData.currentLevelId = 1;
    return gameData.currentLevelId;
}

void GameDataController::SetCurrentLevelID(int value) { gameData.currentLevelId = value; }

int GameDataController::CurrentEpisodeID() { return std::max(gameData.currentEpisode, 0); }

void GameDataController::SetCurrentEpisodeID(int value) { gameData.currentEpisode = value; }

void GameDataController::SetCurrentBodyID(int value) {
    if (value < 0 || value >= Constant::MAX_BODY) return Refuse("body " + std::to_string(value));
    gameData.currentBody = value;
    SaveData();
}

void GameDataController::SetCurrentHatID(int value) {
    if (value < 0 || value >= Constant::MAX_HAT) return Refuse("hat " + std::to_string(value));
    gameData.currentHat = value;
    SaveData();
}

int GameDataController::GetTotalStars() {
    int total = 0;
    for (const EpisodeData& episode : gameData.listEpisodes) total += episode.CurrentStars();
    return total;
}

EpisodeData* GameDataController::GetEpisodeDataAtPos(int pos) { return At(gameData.listEpisodes, pos); }

LevelItemData* GameDataController::GetLevelDataAtPos(int pos, int epsID) {
    if (epsID < 0) epsID = pos / LEVELS_PER_EPISODE;
    EpisodeData* episode = GetEpisodeDataAtPos(epsID);
    if (!episode) return nullptr;
    if (pos >= LEVELS_PER_EPISODE) pos -= LEVELS_PER_EPISODE * epsID;
    LevelItemData* level = At(episode->listLevelItemData, pos);
    if (level && pos == 0 && level->stars < 0) level->stars = 0;
    return level;
}

bool GameDataController::SetCompleteLevel(int star, int levelID, int esp) {
    if (star <= 0) return false;
    if (levelID == -1) levelID = CurrentLevelID();
    if (esp == -1) esp = CurrentEpisodeID();
    // The level number counts across episodes; its position is relative to the episode it is won in.
    const int64_t pos = int64_t{levelID} - int64_t{LEVELS_PER_EPISODE} * esp;
    EpisodeData* episode = GetEpisodeDataAtPos(esp);
    LevelItemData* level = episode ? At(episode->listLevelItemData, pos) : nullptr;
    if (!level) {
        Refuse("win of level " + std::to_string(levelID) + " in episode " + std::to_string(esp));
        return false;
    }
    level->stars = std::max(level->stars, star);
    if (pos == LAST_LEVEL_POS) {
        // After the last episode there is nothing more to open.
        EpisodeData* next = GetEpisodeDataAtPos(esp + 1);
        if (next && !next->listLevelItemData.empty() && next->listLevelItemData.front().stars < 0) {
            next->listLevelItemData.front().stars = 0;
            next->isJustUnlock = true;
        }
    } else if (LevelItemData* following = At(episode->listLevelItemData, pos + 1); following && following->stars < 0) {
        following->stars = 0;
    }
    return true;
}

bool GameDataController::SetNextLevel() {
    const int old = CurrentLevelID();
    const bool leavesEpisode = old - int64_t{LEVELS_PER_EPISODE} * CurrentEpisodeID() == LAST_LEVEL_POS;
    gameData.currentLevelId = old + 1;
    // The episode follows the level, also when the level number wraps from 100 back to 1.
    gameData.currentEpisode = CurrentLevelID() / LEVELS_PER_EPISODE;
    if (leavesEpisode) return false;
    gameData.ListSplatter.clear();
    SaveData();
    return false;
}

bool GameDataController::OnPlayGame(int level) {
    if (level < 0 || level > MAX_LEVEL_ID) {
        Refuse("play level " + std::to_string(level));
        return false;
    }
    gameData.currentLevelId = level;
    gameData.currentEpisode = level / LEVELS_PER_EPISODE;
    gameData.isHome = false;
    SaveData();
    return true;
}

void GameDataController::UpdateEpisodeAtPos(const EpisodeData& updated, int pos) {
    EpisodeData* episode = GetEpisodeDataAtPos(pos);
    if (!episode) return Refuse("replace episode " + std::to_string(pos));
    *episode = updated;
    SaveData();
}

void GameDataController::AddSplatter(const SplatterData& sp) {
    gameData.ListSplatter.push_back(sp);
    SaveData();
}

bool GameDataController::IsKnownLook(const CharacterData& look) {
    return look.bodyID >= 0 && look.bodyID < Constant::MAX_BODY && look.hatID >= 0 && look.hatID < Constant::MAX_HAT;
}

bool GameDataController::IsCharacterUnlock(const CharacterData& character) {
    return std::find(gameData.ListCharater.begin(), gameData.ListCharater.end(), character) !=
           gameData.ListCharater.end();
}

bool GameDataController::UnlockCharacter(const CharacterData& chara) {
    if (!IsKnownLook(chara)) {
        Refuse("unlock body " + std::to_string(chara.bodyID) + " hat " + std::to_string(chara.hatID));
        return false;
    }
    // Checked before adding, which keeps the list free of duplicates and supplies the return
    // value.
    const bool added = !IsCharacterUnlock(chara);
    if (added) gameData.ListCharater.push_back(chara);
    SaveData();
    return added;
}

// Despite its name, this collects the looks that are still locked, by testing each body and hat
// pair against the unlocked list.
void GameDataController::GetUnlockList() {
    gameData.ListUnlockChar.clear();
    for (int body = 0; body < Constant::MAX_BODY; ++body)
        for (int hat = 0; hat < Constant::MAX_HAT; ++hat)
            if (CharacterData look{body, hat}; !IsCharacterUnlock(look)) gameData.ListUnlockChar.push_back(look);
}

CharacterData GameDataController::FindRandomLockChar() {
    const auto& locked = gameData.ListUnlockChar;
    if (locked.empty()) return {};
    // The list is not refreshed here, so a look unlocked since the last GetRandomData can still be
    // drawn.
    return locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
}

}  // namespace progress
