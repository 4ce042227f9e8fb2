#pragma once
// A player level with a score that fills a bar: every LEVEL_STEP points make a level, which is
// taken with LevelUp once the bar is full. Kept in the key-value store.
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace designtool {

class PlayerLevel : public engine::Component {
public:
    static constexpr const char* LEVEL_BASE_KEY_SCORE = "LEVEL_BASE_KEY_SCORE";
    static constexpr const char* LEVEL_BASE_CAN_COLLECT_REWARDS = "LEVEL_BASE_CAN_COLLECT_REWARDS";
    static constexpr const char* LEVEL_BASE_KEY_LEVEL = "LEVEL_BASE_KEY_LEVEL";

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Image> _imageProgress;
    engine::Ref<engine::Label> _textCurrentLevel, _textNextLevel;
    int _levelStep = 100;
    int _currentScore = 0;  // added during this run

    int CurrentLevel() const;
    int CurrentScore() const;
    bool CanCollectReward() const;
    // Adds `value` to this run's score, up to a full bar, which then waits for LevelUp.
    void SetCurrentScore(int value);
    // Takes the level once the bar is full.
    void LevelUp(bool isX4);
    void Display();

protected:
    void Start() override;

private:
    engine::Sequence DisplayAgain();
};

}  // namespace designtool
