#pragma once
// The look roulette on the win panel of every third level: each time it opens it unlocks a
// random locked look (a body and a hat) and makes it the hero's, spins three slots of locked
// looks, and lets the player pick the next level's mode.
#include <array>

#include "engine/ui/Collage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

// One slot: the hero in the look, or, without its pictures, the body's colour and the hat's sign.
namespace ui {

class UICharactor : public engine::Component {
public:
    void SetTheme(int body, int hat);

    engine::Ref<engine::Collage> figure;
    engine::Ref<engine::Image> imgBody;
    engine::Ref<engine::Label> lbHat;
};

class Roulette : public engine::Component {
public:
    static constexpr float SPIN_SECONDS = 1.2f;
    static constexpr float SPIN_STEP = 0.08f;

    void OnEnable() override;
    void Update() override;
    // A fresh random locked look in slot `slot` (0 to 2).
    void OnChangeImage(int slot);
    // Slot 1 shows the look just won.
    void OnImageBack();
    // The next level in destructive or save mode: level 1 restarts, any other goes on.
    void OnDestructive();
    void OnSaveMode();

    std::array<engine::Ref<UICharactor>, 3> slots;
    progress::CharacterData willUnlock;

private:
    void PlayIn();
    float spinLeft_ = 0, stepLeft_ = 0;
    bool isHaptic = false;
};

}  // namespace ui
