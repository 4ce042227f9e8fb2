#pragma once
// The star counter: the player's total stars and, beside it, the bought stars as "+1K".
// A change is counted up (or down) over a second rather than jumping.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace ui {

class StarsAmount : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 1;

    // Shows the amounts as they are now, in black.
    void Start() override;
    // Counts the total from `currentStar` to the current total, then the bought stars.
    void UpdateStar();
    // Counts the bought stars from `currentBuyingStar`; a current amount of 0 leaves the label.
    void UpdateBuyingStar();
    void MakeMeWhite(bool isWhite);

    // Set by the template.
    engine::Ref<engine::Label> _txtAmount;
    engine::Ref<engine::Label> _txtPlus;  // may be absent

    int currentStar = 0;        // the total last shown
    int currentBuyingStar = 0;  // the bought stars last shown

private:
    engine::TweenId starCount_, plusCount_;  // a new count replaces the one still running
};

}  // namespace ui
