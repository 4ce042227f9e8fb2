/*
 * Offers a star rating popup once and handles its taps. TakeRateOffer stores its flag in the same
 * call that returns true, OnEnable resets the view, and OnRateStart lights the stars and swaps the
 * rating for the thanks.
 */
#include "ui/PopupRate.h"

#include <string>

#include "engine/platform/Log.h"
#include "foundation/OfflineData.h"
#include "services/TrackingManager.h"

namespace ui {

void PopupRate::GoToVote() {
    if (openUrl)
        openUrl(STORE_PAGE);
    else
        engine::Log(engine::LogLevel::Info, std::string("open ") + STORE_PAGE);
}

bool PopupRate::TakeRateOffer(int currentLevel) {
    // The level is tested first, so asking at level 1 does not use up the offer.
    if (currentLevel <= 1 || foundation::OfflineData::GetBool(RATE_OFFER, false)) return false;
    foundation::OfflineData::SetBool(RATE_OFFER, true);
    return true;
}

void PopupRate::OnEnable() {
    if (objRate) objRate->SetActive(true);
    if (objThankyou) objThankyou->SetActive(false);
    totalTime = 0;
    for (auto& star : stars)
        if (star) star->color = activeColor;
}

void PopupRate::OnRateStart(int pos) {
    if (pos < 0 || pos >= static_cast<int>(stars.size())) return;
    if (auto* tracking = services::TrackingManager::Instance())
        tracking->SendEvent("rate_stars_" + std::to_string(pos + 1));
    // The chosen star and those before it stay lit.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->color = i > pos ? inActiveColor : activeColor;
    if (pos == 4) GoToVote();
    // Positions 1 to 3 stop here on the first tap (totalTime becomes 1) and pass on the second
    // (2). Positions 0 and 4 pass at once and leave the count alone.
    if (pos >= 1 && pos <= 3 && ++totalTime < 2) return;
    if (objRate) objRate->SetActive(false);
    if (objThankyou) objThankyou->SetActive(true);
}

}  // namespace ui
