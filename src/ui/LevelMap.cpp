/*
 * Turns level numbers into list positions and reads stars from the saved record without changing
 * it. LevelStars is the base the star sums build on, and EpisodeOpen adds the star requirement.
 */
#include "ui/LevelMap.h"

#include <algorithm>

#include "progress/GameDataController.h"

namespace ui {

namespace levelmap {

int PlayableEpisodes() { return progress::GameDataController::MAX_LEVEL_ID / kLevelsPerList; }

// Level 20 gives 19 / 20 = 0 and level 21 gives 1; level 0 or less falls into episode 0.
int EpisodeOf(int level) { return std::max(level - 1, 0) / kLevelsPerList; }

int LevelNumber(int episode, int index) { return episode * kLevelsPerList + index + 1; }

int LevelStars(int level) {
    const int per = progress::GameDataController::LEVELS_PER_EPISODE;
    if (level < 1 || level > progress::GameDataController::MAX_LEVEL_ID) return -1;
    // Read in place: GetLevelDataAtPos would open an episode's first entry as a side effect.
    const auto& episodes = progress::GameDataController::gameData.listEpisodes;
    // Storage counts differently from the lists: level 20 is read at episode 1, position 0.
    const int episode = level / per, pos = level % per;
    int stars = -1;
    if (episode < static_cast<int>(episodes.size()) &&
        pos < static_cast<int>(episodes[episode].listLevelItemData.size()))
        stars = episodes[episode].listLevelItemData[pos].stars;
    return level == 1 ? std::max(stars, 0) : stars;
}

int EpisodeStars(int episode) {
    int total = 0;
    // A locked level's -1 counts as 0, so it takes nothing from the sum.
    for (int i = 0; i < kLevelsPerList; ++i) total += std::max(LevelStars(LevelNumber(episode, i)), 0);
    return total;
}

bool EpisodeOpen(int episode) {
    const progress::EpisodeData* data = progress::GameDataController::GetEpisodeDataAtPos(episode);
    return data && episode < PlayableEpisodes() && progress::GameDataController::GetTotalStars() >= data->requireStart;
}

}  // namespace levelmap

}  // namespace ui
