#pragma once
// The rating popup: five stars; one or five stars thank at once (five also open the store
// page), a middle rating thanks at the second tap.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace ui {

class PopupRate : public engine::Component {
public:
    static constexpr const char* RATE_OFFER = "RATE_OFFER";  // stored once the popup was offered
    // The popup is offered once per install, from level 2 on: true (and remembered) the first time.
    static bool TakeRateOffer(int currentLevel);
    static constexpr const char* STORE_PAGE = "market://details?id=com.nubbo.game";
    // Opens an address; the platform's opener plugs in here, until then the address is logged.
    static inline std::function<void(const std::string&)> openUrl;
    static void GoToVote();

    void OnEnable() override;
    // A tap on star `pos` (0 to 4).
    void OnRateStart(int pos);
    bool ShowsThankYou() const { return objThankyou && objThankyou->ActiveSelf(); }

    engine::Ref<engine::GameObject> objRate, objThankyou;
    std::array<engine::Ref<engine::Image>, 5> stars;
    engine::Color activeColor = engine::Color::White(), inActiveColor = engine::Color::White();
    int totalTime = 0;  // middle ratings given since shown
};

}  // namespace ui
