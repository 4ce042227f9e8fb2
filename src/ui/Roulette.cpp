/*
 * Runs a three-slot spin whose prize is settled before it starts. OnEnable draws a look, makes it
 * current, unlocks it and fills the slots; Update then redraws the slots on a step timer until the
 * spin time runs out and OnImageBack puts the prize in the middle. The two mode methods store the
 * chosen mode through SetMode before PlayIn hands over to the in-game menu, so the mode is in
 * place when the level starts.
 */
#include "ui/Roulette.h"

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/OfflineData.h"
#include "locale_audio/SoundCues.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "ui/LookArt.h"
#include "ui/MenuInGame.h"
#include "ui/UiKit.h"

namespace ui {

namespace {
// Body colours by id, repeating; hat signs by id, repeating.
constexpr engine::Color kBodies[] = {engine::Color::Hex(0x3d3a4b), engine::Color::Hex(0xe05a47),
                                     engine::Color::Hex(0x4caf7a), engine::Color::Hex(0x4a9fd8),
                                     engine::Color::Hex(0xf29e4c), engine::Color::Hex(0x8a6fc7),
                                     engine::Color::Hex(0xe8c547), engine::Color::Hex(0x2a9d8f)};
constexpr const char* kHats[] = {"", "\u265B", "\u2605", "\u2602", "\u266B", "\u2691", "\u273F", "\u2665"};

// Keeps three records of the mode in step: the game constant, the saved CFGID and, when tracking
// exists, its cfgId.
void SetMode(bool destructive, const char* cfgId) {
    progress::Constant::SetIS_DESTRUCTIVE(destructive);
    foundation::OfflineData::SetString("CFGID", cfgId);
    if (auto* tracking = services::TrackingManager::Instance()) tracking->cfgId = cfgId;
}
}  // namespace

void UICharactor::SetTheme(int body, int hat) {
    std::vector<engine::CollagePiece> portrait;
    if (body >= 0 && hat >= 0) portrait = looks::Portrait(body, hat);
    // Decided before the portrait is moved into the figure below, which would leave it empty. A
    // negative id also leaves it empty, so the plain body and hat show instead.
    const bool drawn = figure && !portrait.empty();
    if (figure) {
        figure->pieces = std::move(portrait);
        figure->SetEnabled(drawn);
    }
    if (imgBody) {
        imgBody->SetEnabled(!drawn);
        // Ids past the table wrap round: body 10 takes colour 10 % 8 = 2. The check for negatives
        // matters because the remainder is taken unsigned and would give an unrelated index.
        if (body >= 0) imgBody->color = kBodies[body % std::size(kBodies)];
    }
    if (lbHat) {
        lbHat->SetEnabled(!drawn);
        lbHat->text = hat >= 0 ? kHats[hat % std::size(kHats)] : "";
    }
}

void Roulette::OnEnable() {
    willUnlock = progress::GameDataController::FindRandomLockChar();
    progress::GameDataController::SetCurrentBodyID(willUnlock.bodyID);
    progress::GameDataController::SetCurrentHatID(willUnlock.hatID);
    // Unlocked before the spin begins, so the player keeps the look even if the panel closes
    // midway.
    progress::GameDataController::UnlockCharacter(willUnlock);
    progress::GameDataController::GetRandomData();
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) OnChangeImage(slot);
    locale_audio::sound::Play("gachaclick");
    locale_audio::sound::Play("gachaopen");
    // OnImageBack leaves this background in the prize colour, so each opening sets it back.
    if (slots[1])
        if (auto* back = slots[1]->GetComponent<engine::Image>()) back->color = palette::kSlot;
    spinLeft_ = SPIN_SECONDS;
    stepLeft_ = SPIN_STEP;
    // On the first opening the fill above ran with this still false, so clicks from OnChangeImage
    // start with the spin itself.
    isHaptic = true;
}

void Roulette::Update() {
    // The spin: every slot shows fresh locked looks, then the middle one stops on the prize.
    if (spinLeft_ <= 0) return;
    const float dt = scene().time.deltaTime;
    spinLeft_ -= dt;
    stepLeft_ -= dt;
    // Tested before the step timer, so the last frame shows the prize rather than another random
    // look. The outer slots keep the look they last had.
    if (spinLeft_ <= 0) {
        OnImageBack();
        locale_audio::sound::Play("gachaend");
        return;
    }
    if (stepLeft_ > 0) return;
    // Starts a full step again and drops any overshoot, so changes land on whole frames: at 60
    // frames a second, every fifth one (0.083 s).
    stepLeft_ = SPIN_STEP;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) OnChangeImage(slot);
}

void Roulette::OnChangeImage(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[slot]) return;
    const progress::CharacterData look = progress::GameDataController::FindRandomLockChar();
    slots[slot]->SetTheme(look.bodyID, look.hatID);
    if (isHaptic) locale_audio::sound::Play("gachaclick");
}

void Roulette::OnImageBack() {
    if (!slots[1]) return;
    slots[1]->SetTheme(willUnlock.bodyID, willUnlock.hatID);
    // The prize stands out from the other two.
    if (auto* back = slots[1]->GetComponent<engine::Image>()) back->color = palette::kPrize;
}

void Roulette::OnDestructive() {
    SetMode(true, "DESTRUCTION_MODE");
    if (auto* tracking = services::TrackingManager::Instance()) tracking->SendEvent("DESTRUCTION_MODE");
    PlayIn();
}

void Roulette::OnSaveMode() {
    SetMode(false, "NORMAL_MODE");
    PlayIn();
}

void Roulette::PlayIn() {
    MenuInGame* menu = MenuInGame::Instance();
    // Without an in-game menu the mode stays stored but no level is started.
    if (!menu) return;
    if (progress::GameDataController::CurrentLevelID() == 1)
        menu->OnRestart();
    else
        menu->OnNext();
}

}  // namespace ui
