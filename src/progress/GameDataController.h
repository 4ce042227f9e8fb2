#pragma once
// Owns the one progression record: answers every question about progress, applies the unlock
// rules when a level is won and stores the record as JSON text under "DEFINE_SAVE_GAME_DATA".
// Class-wide, frame thread only. A call naming an episode or level the record does not hold
// is refused with an error line and leaves the record as it was.
#include <vector>

#include "progress/GameData.h"

namespace progress {

class GameDataController {
public:
    static constexpr int LEVELS_PER_EPISODE = 20;
    static constexpr int LAST_LEVEL_POS = 19;
    static constexpr int MAX_LEVEL_ID = 100;  // the level number read through CurrentLevelID never exceeds it

    static inline GameData gameData;

    // Replaces the record in memory by the stored one, or by a fresh one when nothing is stored.
    // A stored text that cannot be read as it stands is kept aside (KeepAside.h) first, since the
    // caller saves right after loading. A stored record short of the default episodes or of
    // levels in one gets the missing ones with their defaults, and an error line.
    static void LoadData();
    static void SaveData();

    // Values <= 0 or > 100 are corrected to 1, in the record too.
    static int CurrentLevelID();
    // Stored unchanged; no save.
    static void SetCurrentLevelID(int value);
    // 0 while the stored value is negative (the record keeps it).
    static int CurrentEpisodeID();
    static void SetCurrentEpisodeID(int value);
    static int CurrentBodyID() { return gameData.currentBody; }
    static int CurrentHatID() { return gameData.currentHat; }
    // Save; a body or hat outside the known range is refused.
    static void SetCurrentBodyID(int value);
    static void SetCurrentHatID(int value);

    static int GetTotalStars();
    // Null outside the list.
    static EpisodeData* GetEpisodeDataAtPos(int pos);
    // `pos` is a position in episode `epsID`, or a global level index (>= 20, or with epsID -1,
    // which then becomes pos / 20). Showing a level list opens its first level (in memory only).
    // Null outside the record.
    static LevelItemData* GetLevelDataAtPos(int pos, int epsID);

    // Records a win of `star` stars (-1 for levelID or esp: the current one): the best result
    // stays and the next level opens, or at the last level of an episode the next episode's
    // first level (marking that episode just opened). False, and nothing changed, for star <= 0
    // or a level the record does not hold. Does not save.
    static bool SetCompleteLevel(int star, int levelID = -1, int esp = -1);
    // Moves to the next level. Leaving the last level of an episode enters the next one and
    // keeps the stains unsaved; any other level clears the stains and saves. The level after
    // 100 is 1, back in episode 0. Always false.
    static bool SetNextLevel();
    // Starting level `level` from a menu: current level and its episode (level / 20), not on
    // the home screen, saved. False, and nothing changed, outside 0 to 100.
    static bool OnPlayGame(int level);
    // Replaces the episode at `pos` and saves.
    static void UpdateEpisodeAtPos(const EpisodeData& updated, int pos);

    static std::vector<SplatterData>& GetListSplatters() { return gameData.ListSplatter; }
    // Appends and saves.
    static void AddSplatter(const SplatterData& sp);

    // Adds the look unless it is already unlocked; saves either way. True when added.
    static bool UnlockCharacter(const CharacterData& chara);
    static bool IsCharacterUnlock(const CharacterData& character);
    // Rebuilds the list of locked looks (GetUnlockList).
    static void GetRandomData() { GetUnlockList(); }
    // A uniformly random locked look from the last GetRandomData; body 0, hat 0 when none.
    static CharacterData FindRandomLockChar();

private:
    static void AddDefaultEpisodes();
    static void GetUnlockList();
    static bool IsKnownLook(const CharacterData& look);
};

}  // namespace progress
