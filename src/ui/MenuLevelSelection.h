#pragma once
// The level list of one episode: 20 buttons with their locks and best stars, and the
// episode's star progress.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/IState.h"

// One level button.
namespace ui {

class LevelButton : public engine::Component {
public:
    // Shows level number `level` (locked, or open with its best stars).
    void SetData(int level);
    // Plays the level; a second press before the level starts does nothing.
    void OnPickLevel();
    int Level() const { return level_; }
    bool Locked() const;

    engine::Ref<engine::Button> _btnPickMe;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::GameObject> objStars, objLock;
    engine::Ref<engine::Label> stars[3];
    engine::Ref<engine::Image> backgroud;

private:
    int level_ = 0;
};

class MenuLevelSelection : public foundation::IState<MenuLevelSelection> {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/MenuLevelSelection";
    static void RegisterTemplate();

    // Shows the current episode of the record.
    void onEnter() override;
    // The back key goes back one screen.
    void Update() override;
    void OpenEpisode(int pos);
    void UpdateData();
    void OnClickBack();
    int Episode() const { return _espPos; }
    const std::vector<engine::Ref<LevelButton>>& Buttons() const { return buttons_; }

    engine::Ref<engine::Button> _btnBack;
    engine::Ref<engine::Label> _txtEpisode, _txtCurrentStar;
    engine::Ref<engine::Image> _imgStarProgress;
    std::vector<engine::Ref<LevelButton>> buttons_;  // made once by the template

protected:
    void Awake() override;

private:
    int _espPos = 0;
};

}  // namespace ui
