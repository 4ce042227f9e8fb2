/*
 * Sets the skip button's visibility from the play state's video check and passes a restart on as
 * an event.
 */
#include "core/LoseCountDown.h"

#include "engine/scene/GameObject.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace core {

namespace {
bool IsRewardedVideoReady() {
    // An unset check counts as not ready.
    const auto& ready = play::PlayState::Current().rewardedVideoReady;
    return ready && ready();
}
}  // namespace

void LoseCountDown::Tick() {
    if (btnSkip) btnSkip->gameObject()->SetActive(IsRewardedVideoReady());
}

void LoseCountDown::Restart() { play::Events().restartRequested->Raise(); }

}  // namespace core
