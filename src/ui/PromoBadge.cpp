/*
 * Moves a single badge object between the anchors of the screens being shown. Anchors add
 * themselves to anchors_ when enabled and leave it when disabled, and the last one in the list is
 * where the badge belongs. Place brings the badge in line with that list and with the promotion's
 * state; it runs on both events and every frame from the last anchor's Update. The badge's own
 * Update only steps the icon's frames.
 */
#include "ui/PromoBadge.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/CrossPromo.h"
#include "ui/ScreenDecor.h"
#include "ui/UiKit.h"

namespace ui {

namespace {
const services::CrossPromo* ReadyPromotion() {
    const services::CrossPromo* promo = services::CrossPromo::Instance();
    return promo && promo->IsCrossPromoReady() ? promo : nullptr;
}
}  // namespace

PromoBadge& PromoBadge::Get(engine::Scene& scene) {
    if (PromoBadge* badge = Instance()) return *badge;
    GameObject* root = scene.CreateObject("PromoBadge");
    root->AddComponent<engine::RectTransform>()->Anchor(kMiddle, {0, 0}, SIZE);
    decor::Round(*Fill(*root, palette::kCard, true));
    auto* badge = root->AddComponent<PromoBadge>();
    auto* button = root->AddComponent<engine::Button>();
    button->feedback = engine::Button::Feedback::Scale;
    button->AddListener([] {
        if (services::CrossPromo* promo = services::CrossPromo::Instance()) promo->OnCrossPromoTap();
    });
    GameObject* icon = Box(*root, "Icon", kTop, {0, -8}, {110, 110});
    badge->icon = icon->AddComponent<engine::RawImage>();
    badge->icon->raycastTarget = false;
    badge->name = Text(*root, "Name", kBottom, {0, 6}, {164, 34}, "", 26, palette::kInk);
    // Starting inactive makes Anchor() return null, so the first Place that finds a target sees a
    // change and attaches the badge.
    root->SetActive(false);
    return *badge;
}

PromoAnchor* PromoBadge::Anchor() const {
    if (!gameObject()->ActiveSelf()) return nullptr;
    const engine::Transform* parent = gameObject()->transform().Parent();
    return parent ? parent->gameObject()->GetComponent<PromoAnchor>() : nullptr;
}

void PromoBadge::Place() {
    // References to anchors that are gone test false; dropping them first means back() below is a
    // live anchor.
    std::erase_if(anchors_, [](const engine::Ref<PromoAnchor>& anchor) { return !anchor; });
    const services::CrossPromo* promo = ReadyPromotion();
    PromoAnchor* target = promo && !anchors_.empty() ? anchors_.back().Get() : nullptr;
    // Place is called every frame, so this return is what stops the badge from being attached
    // again, and another impression counted, while nothing has changed.
    if (target == Anchor()) return;
    GameObject& self = *gameObject();
    if (!target) {
        self.SetActive(false);
        self.transform().SetParent(nullptr, false);
        return;
    }
    // Off while it moves and takes its picture and name, so it comes on complete. `promo` cannot
    // be null here, because a target is chosen only when there is a promotion.
    self.SetActive(false);
    self.transform().SetParent(&target->gameObject()->transform(), false);
    self.transform().localScale = {1, 1};
    icon->texture = promo->Sheet();
    name->text = promo->GetGameName();
    self.SetActive(true);
    // Each time it comes on a screen the promotion counts an impression.
    if (services::CrossPromo* service = services::CrossPromo::Instance()) service->OnButtonShown();
}

void PromoBadge::Update() {
    const services::CrossPromo* promo = ReadyPromotion();
    if (!promo) return;
    const engine::Vec2 grid = promo->GridSize();
    // At least 1 each way, so an empty grid cannot lead to a division or remainder by zero below.
    const int columns = std::max(1, int(grid.x)), rows = std::max(1, int(grid.y));
    // Unscaled time keeps the icon moving when game time is slowed or stopped.
    const int frame = int(std::floor(scene().time.unscaledTime * FRAMES_PER_SECOND)) % (columns * rows);
    // Frames run left to right, top row first; texture rows count from the top too.
    const float w = 1.f / float(columns), h = 1.f / float(rows);
    // With a 4 by 2 grid at 0.5 s, frame is 6 % 8 = 6: column 2, row 1, giving the rectangle {0.5,
    // 0.5, 0.25, 0.5}.
    icon->uvRect = {float(frame % columns) * w, float(frame / columns) * h, w, h};
}

void PromoAnchor::OnEnable() {
    PromoBadge& badge = PromoBadge::Get(scene());
    badge.anchors_.emplace_back(this);
    badge.Place();
}

void PromoAnchor::OnDisable() {
    // Instance rather than Get, so a closing screen does not create a badge just to leave it.
    PromoBadge* badge = PromoBadge::Instance();
    if (!badge) return;
    std::erase_if(badge->anchors_,
                  [this](const engine::Ref<PromoAnchor>& anchor) { return !anchor || anchor.Get() == this; });
    badge->Place();
}

void PromoAnchor::Update() {
    PromoBadge* badge = PromoBadge::Instance();
    if (badge && !badge->anchors_.empty() && badge->anchors_.back().Get() == this) badge->Place();
}

}  // namespace ui
