#pragma once
// The cross-promotion badge: the promoted app's animated icon and its name, one for the whole
// game. Screens and panels that can show it carry an anchor; the badge sits at the anchor that
// came up last and is still shown, and leaves with it for the one before. It shows only while
// the promotion has a sheet to show; a tap opens the promoted app's store page.
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "foundation/SingletonMonoBehavior.h"

namespace ui {

class PromoAnchor;

class PromoBadge final : public foundation::SingletonMonoBehavior<PromoBadge> {
public:
    static constexpr float FRAMES_PER_SECOND = 12;
    static constexpr engine::Vec2 SIZE{180, 160};

    // The badge, made on first use, off every screen.
    static PromoBadge& Get(engine::Scene& scene);
    // Puts the badge at the last shown anchor, or off every screen when there is none or
    // nothing to promote.
    void Place();
    // The anchor it is shown at; none when hidden.
    PromoAnchor* Anchor() const;

    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::Label> name;

protected:
    void Update() override;  // the icon's frames

private:
    friend class PromoAnchor;
    std::vector<engine::Ref<PromoAnchor>> anchors_;  // shown ones, in the order they came up
};

// Where a screen or panel shows the badge: its rectangle holds it.
class PromoAnchor final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Picks up a promotion that became ready while this anchor was up.
    void Update() override;
};

}  // namespace ui
