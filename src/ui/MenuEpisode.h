#pragma once
// The episode list: one card per playable episode in a scrolling column, open once the
// player's total stars reach the episode's requirement, and one card for those to come.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/IState.h"

// One episode card.
namespace ui {

class EpisodeCard : public engine::Component {
public:
    // Shows episode `pos` of the record.
    void OnSetupData(int pos);
    void UpdateData();
    // Opens the level list when the card is open; a locked card only clicks.
    void OnClick();
    bool IsOpen() const;

    engine::Ref<engine::Label> lbRequireStars, lbName, lbCurrentStart;
    engine::Ref<engine::GameObject> objLock, objUnlock;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Image> imgBackgroud;

private:
    int _pos = -1;
};

class MenuEpisode : public foundation::IState<MenuEpisode> {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/MenuEpisode";
    static constexpr float CARD_HEIGHT = 320, CARD_GAP = 40, LIST_MARGIN = 60;
    static void RegisterTemplate();

    void onEnter() override;
    // The back key goes back one screen.
    void Update() override;
    // Rebuilds the cards from the record.
    void UpdateData();
    void OnBack();
    const std::vector<engine::Ref<EpisodeCard>>& Cards() const { return cards_; }

    engine::Ref<engine::Button> _btnBack;
    engine::Ref<engine::GameObject> _tfContainer;
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::Label> totalStars;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<EpisodeCard>> cards_;
};

}  // namespace ui
