/*
 * Adds up an episode's stars, skipping the -1 of locked levels.
 */
#include "progress/GameData.h"

int EpisoleData::CurrentStars() const {
    int total = 0;
    for (const LevelItemData& level : listLevelItemData)
        if (level.stars > 0) total += level.stars;
    return total;
}
