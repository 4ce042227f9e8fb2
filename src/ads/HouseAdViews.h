#pragma once
// What the house ads look like: a banner strip along the bottom, a full-screen interstitial with
// a close button, and a rewarded video with a countdown bar. Each advertises one of the game's
// own features. The views only draw and raise their buttons; HouseMediation decides.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// One feature advertised: the ids of its texts and its look.
namespace ads {

struct HouseCreative {
    const char* titleID;
    const char* bodyID;
    const char* glyph;  // the picture: a large symbol of the feature
    engine::Color background;
    engine::Color accent;
    bool advertisesDestroyMode = false;  // not for a player already in it
};

// The features advertised, in turn.
const HouseCreative& HouseCreativeAt(int turn);
int HouseCreativeCount();

struct HouseBannerView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> glyph, title;
    engine::Ref<engine::Button> button;  // the whole strip
    void Show(const HouseCreative& creative);
};

struct HouseInterstitialView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> glyph, title, body;
    engine::Ref<engine::Button> close, play;
    void Show(const HouseCreative& creative);
};

struct HouseRewardedView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Label> glyph, title, body, countdown;
    engine::Ref<engine::Image> picture, bar;
    engine::Ref<engine::Button> more, done, close;  // close: leave early, without the reward
    void Show(const HouseCreative& creative);
    // `left` seconds of `length` still to watch.
    void ShowProgress(double left, double length);
    // The reward is granted: the countdown gives way to the way back.
    void ShowEarned();
};

struct HouseAdViews {
    HouseBannerView banner;
    HouseInterstitialView interstitial;
    HouseRewardedView rewarded;
};

// Builds the three views, hidden, on a canvas of their own under `parent`, drawn above the
// game's screens.
HouseAdViews BuildHouseAdViews(engine::GameObject& parent);

}  // namespace ads
