/*
 * Keeps a button's interactable state in step with the ad module while the component is enabled,
 * and passes its clicks on as requests to show a video.
 */
#include "ads/RewardedVideoButton.h"

#include "ads/AdsManager.h"
#include "engine/scene/GameObject.h"

namespace ads {

void RewardedVideoButton::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->AddListener([this] { OnClick(); });
}

void RewardedVideoButton::OnEnable() {
    AdsManager* ads = AdsManager::Instance();
    // Sets the starting state, since the callback below reports only later loads.
    if (button) button->interactable = ads && ads->IsRewardVideoReady(AdPointcuts::REWARDED_VIDEO_PC);
    const engine::Ref<RewardedVideoButton> self(this);
    if (ads)
        ads->RegisterRewardedLoadedCallback(this, [self] {
            // Both references are tested because the callback may run after either object is gone.
            if (self && self->button) self->button->interactable = true;
        });
}

void RewardedVideoButton::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->UnRegisterRewardedLoadedCallback(this);
}

void RewardedVideoButton::OnClick() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(AdPointcuts::REWARDED_VIDEO_PC);
}

}  // namespace ads
