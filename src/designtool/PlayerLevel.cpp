/*
 * Keeps a player's level and score in the key-value store and mirrors them in two labels and a
 * progress bar. The score is a running total across levels, so level n is full at n * _levelStep.
 * Reaching that total sets a stored flag, and LevelUp does nothing until the flag is set.
 */
#include "designtool/PlayerLevel.h"

#include <string>

#include "foundation/OfflineData.h"

namespace designtool {

int PlayerLevel::CurrentLevel() const { return foundation::OfflineData::GetInt(LEVEL_BASE_KEY_LEVEL, 1); }
int PlayerLevel::CurrentScore() const { return foundation::OfflineData::GetInt(LEVEL_BASE_KEY_SCORE, 0); }
bool PlayerLevel::CanCollectReward() const {
    return foundation::OfflineData::GetBool(LEVEL_BASE_CAN_COLLECT_REWARDS, false);
}

void PlayerLevel::SetCurrentScore(int value) {
    const int full = CurrentLevel() * _levelStep;
    // Gains past the full mark are cut off: at level 2 with a step of 100, 180 + 30 stores 200 and
    // raises the flag.
    if (_currentScore + value < full) {
        _currentScore += value;
        foundation::OfflineData::SetInt(LEVEL_BASE_KEY_SCORE, _currentScore);
    } else {
        foundation::OfflineData::SetInt(LEVEL_BASE_KEY_SCORE, full);
        foundation::OfflineData::SetBool(LEVEL_BASE_CAN_COLLECT_REWARDS, true);
    }
    Display();
}

void PlayerLevel::LevelUp(bool /*isX4: the reward is the same*/) {
    if (!CanCollectReward()) return;
    // Clearing the flag first makes a repeated call stop at the check above. The stored score
    // stays, as the next level's full mark lies one step higher.
    foundation::OfflineData::SetBool(LEVEL_BASE_CAN_COLLECT_REWARDS, false);
    foundation::OfflineData::SetInt(LEVEL_BASE_KEY_LEVEL, CurrentLevel() + 1);
    Display();
}

void PlayerLevel::Display() {
    const int level = CurrentLevel();
    if (_textCurrentLevel) _textCurrentLevel->text = std::to_string(level);
    if (_textNextLevel) _textNextLevel->text = std::to_string(level + 1);
    // Only the current level's share of the total fills the bar: level 3, step 100 and score 250
    // give 1 - 50 / 100 = 0.5.
    if (_imageProgress)
        _imageProgress->fillAmount = 1 - static_cast<float>(level * _levelStep - CurrentScore()) / _levelStep;
}

void PlayerLevel::Start() {
    Display();
    StartSequence(DisplayAgain());
}

engine::Sequence PlayerLevel::DisplayAgain() {
    co_await engine::WaitSeconds(0.5);
    Display();
}

}  // namespace designtool
