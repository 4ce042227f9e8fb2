/*
 * Redraws the win panel's progress from the level MenuInGame holds, each time it is enabled.
 */
#include "ui/EndGameProcessBar.h"

#include <string>

#include "ui/MenuInGame.h"

namespace ui {

// Level 6 gives 2; without the special case its remainder of 0 would give -1.
int EndGameProcessBar::Step(int level) { return level % 3 == 0 ? 2 : level % 3 - 1; }

void EndGameProcessBar::Refresh() {
    const MenuInGame* menu = MenuInGame::Instance();
    currentLevel = menu ? menu->currentLevel : 1;
    if (currentLevel <= 0) currentLevel = 1;
    if (l_level) l_level->text = std::to_string(currentLevel);
    const int step = Step(currentLevel);
    // At step 2, images 0 and 1 are tinted active.
    for (int i = 0; i < static_cast<int>(listImage.size()); ++i)
        if (listImage[i]) listImage[i]->color = i < step ? activeColor : inactiveColor;
    for (int i = 0; i < static_cast<int>(listDots.size()); ++i)
        if (listDots[i]) listDots[i]->SetActive(i == step);
}

}  // namespace ui
