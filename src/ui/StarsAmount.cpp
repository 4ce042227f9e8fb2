/*
 * Shows two star amounts on labels and animates their changes. Start writes the present amounts at
 * once; UpdateStar and UpdateBuyingStar then run a tween from the remembered amount to the new one
 * and remember the new one. Nothing here polls the amounts, so a change shows only when one of the
 * updates is called.
 */
#include "ui/StarsAmount.h"

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "progress/CurrencyManager.h"
#include "progress/GameDataController.h"
#include "progress/Utils.h"

namespace ui {

namespace {
int BuyingStars() {
    progress::CurrencyManager* currency = progress::CurrencyManager::Instance();
    return currency ? currency->GetCurrencyValue(progress::CurrencyEnum::Type::BuyingStar) : 0;
}

std::string PlusText(int amount) {
    std::string text = "+";  // appended rather than "+" + ..., which trips a false g++ 12 warning
    return text += progress::Utils::GetMoneyFormatFromInt(amount);
}
}  // namespace

void StarsAmount::Start() {
    if (_txtPlus) _txtPlus->text.clear();
    currentStar = progress::GameDataController::GetTotalStars();
    if (_txtAmount) _txtAmount->text = std::to_string(currentStar);
    currentBuyingStar = BuyingStars();
    if (_txtPlus) _txtPlus->text = currentBuyingStar != 0 ? PlusText(currentBuyingStar) : "";
    MakeMeWhite(false);
}

void StarsAmount::UpdateStar() {
    const int total = progress::GameDataController::GetTotalStars();
    if (_txtAmount) {
        scene().Tweens().Cancel(starCount_);
        // The callback holds its own label ref rather than `this`, and checks it on each value.
        // Values in between are rounded, so 12.6 shows as 13.
        starCount_ = scene().Tweens().Value(gameObject(), static_cast<float>(currentStar), static_cast<float>(total),
                                            COUNT_SECONDS, [label = _txtAmount](float value) {
                                                if (label) label->text = std::to_string(std::lround(value));
                                            });
    }
    // Remembered at once, not when the count ends: if 10 to 15 is still running, a call for 18
    // starts from 15, whatever the label shows.
    currentStar = total;
    UpdateBuyingStar();
}

void StarsAmount::UpdateBuyingStar() {
    const int amount = BuyingStars();
    // An amount of 0 leaves before the Cancel, so a count still running goes on and
    // currentBuyingStar keeps its value.
    if (!_txtPlus || amount == 0) return;
    scene().Tweens().Cancel(plusCount_);
    plusCount_ = scene().Tweens().Value(gameObject(), static_cast<float>(currentBuyingStar), static_cast<float>(amount),
                                        COUNT_SECONDS, [label = _txtPlus](float value) {
                                            if (label) label->text = PlusText(static_cast<int>(std::lround(value)));
                                        });
    currentBuyingStar = amount;
}

void StarsAmount::MakeMeWhite(bool isWhite) {
    if (_txtAmount) _txtAmount->color = isWhite ? engine::Color::White() : engine::Color::Black();
}

}  // namespace ui
