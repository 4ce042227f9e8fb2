#pragma once
// The gem counter, in the short amount format ("12K"). A change is counted over a second.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace ui {

class GemAmount : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 1;

    // Shows the gems as they are now, in black.
    void Start() override;
    // Counts from `currentGem` to the current gems.
    void UpdateGem();
    // Shows `gem` in full digits at once, stopping a count.
    void SetGem(int gem);
    void MakeMeWhite(bool isWhite);

    // Set by the template.
    engine::Ref<engine::Label> _txtAmount;

    int currentGem = 0;  // the gems last shown

private:
    engine::TweenId count_;  // a new count replaces the one still running
};

}  // namespace ui
