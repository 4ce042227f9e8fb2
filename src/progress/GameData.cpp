/*
 * Sums an episode's won stars, skipping locked levels: -1, 0, 3, 2 gives 5.
 */
#include "progress/GameData.h"

namespace progress {

int EpisodeData::CurrentStars() const {
    int total = 0;
    for (const LevelItemData& level : listLevelItemData)
        if (level.stars > 0) total += level.stars;
    return total;
}

}  // namespace progress
