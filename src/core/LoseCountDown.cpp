#include "core/LoseCountDown.h"

#include "engine/scene/GameObject.h"
#include "ui/MenuInGame.h"

namespace {
// There is no ad service yet, so no rewarded video is ever ready.
bool IsRewardedVideoReady() { return false; }
}  // namespace

void LoseCountDown::Tick() {
    if (btnSkip) btnSkip->gameObject()->SetActive(IsRewardedVideoReady());
}

void LoseCountDown::Restart() {
    if (MenuInGame* menu = MenuInGame::Instance()) menu->OnRestart();
}
