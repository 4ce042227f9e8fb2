#pragma once
// The progress dots on the win panel: how far the player is toward the next look roulette,
// which every third level's win opens.
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ui {

class EndGameProcessBar : public engine::Component {
public:
    // The step of `level` in its cycle of three: levels 1, 2, 3 give 0, 1, 2.
    static int Step(int level);

    void OnEnable() override { Refresh(); }
    // Shows the in-game screen's level: its number, the steps done tinted, the current dot shown.
    void Refresh();

    std::vector<engine::Ref<engine::GameObject>> listDots;
    std::vector<engine::Ref<engine::Image>> listImage;
    engine::Ref<engine::Label> l_level;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor = engine::Color::White();
    int currentLevel = 1;
};

}  // namespace ui
