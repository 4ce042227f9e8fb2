#include "core/LoseCountDown.h"

#include "engine/scene/GameObject.h"
#include "play/PlayEvents.h"

namespace {
// There is no ad service yet, so no rewarded video is ever ready.
bool IsRewardedVideoReady() { return false; }
}  // namespace

void LoseCountDown::Tick() {
    if (btnSkip) btnSkip->gameObject()->SetActive(IsRewardedVideoReady());
}

void LoseCountDown::Restart() { play::Events().restartRequested->Raise(); }
