/*
 * Keeps a level and a score in OfflineData and shows them as two level numbers and a progress bar.
 * The score runs on across levels, so level n is full at n * _levelStep. Reaching that mark sets a
 * stored flag, and LevelUp needs the flag before it raises the level.
 */
#include "designtool/ZKSimpleLevelBase.h"

#include <string>

#include "foundation/OfflineData.h"

namespace Zentrik::UI {

int ZKSimpleLevelBase::CurrentLevel() const { return OfflineData::GetInt(LEVEL_BASE_KEY_LEVEL, 1); }
int ZKSimpleLevelBase::CurrentScore() const { return OfflineData::GetInt(LEVEL_BASE_KEY_SCORE, 0); }
bool ZKSimpleLevelBase::CanCollectReward() const { return OfflineData::GetBool(LEVEL_BASE_CAN_COLLECT_REWARDS, false); }

void ZKSimpleLevelBase::SetCurrentScore(int value) {
    const int full = CurrentLevel() * _levelStep;
    if (_currentScore + value < full) {
        _currentScore += value;
        OfflineData::SetInt(LEVEL_BASE_KEY_SCORE, _currentScore);
    } else {
        OfflineData::SetInt(LEVEL_BASE_KEY_SCORE, full);
        OfflineData::SetBool(LEVEL_BASE_CAN_COLLECT_REWARDS, true);
    }
    Display();
}

void ZKSimpleLevelBase::LevelUp(bool /*isX4: the reward is the same*/) {
    // The flag is cleared below, so a second call can't raise the level again for the same full
    // bar.
    if (!CanCollectReward()) return;
    OfflineData::SetBool(LEVEL_BASE_CAN_COLLECT_REWARDS, false);
    OfflineData::SetInt(LEVEL_BASE_KEY_LEVEL, CurrentLevel() + 1);
    Display();
}

void ZKSimpleLevelBase::Display() {
    const int level = CurrentLevel();
    if (_textCurrentLevel) _textCurrentLevel->text = std::to_string(level);
    if (_textNextLevel) _textNextLevel->text = std::to_string(level + 1);
    // With a step of 100, level 2 and score 150 give 1 - (200 - 150) / 100 = 0.5.
    if (_imageProgress)
        _imageProgress->fillAmount = 1 - static_cast<float>(level * _levelStep - CurrentScore()) / _levelStep;
}

void ZKSimpleLevelBase::Start() {
    Display();
    StartSequence(DisplayAgain());
}

engine::Sequence ZKSimpleLevelBase::DisplayAgain() {
    co_await engine::WaitSeconds(0.5);
    Display();
}

}  // namespace Zentrik::UI
