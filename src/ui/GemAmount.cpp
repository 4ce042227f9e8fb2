/*
 * Shows the gem count held by CurrencyManager in a label. Start takes the first amount, and
 * UpdateGem counts from the remembered amount to the present one. SetGem changes only the label,
 * so the next UpdateGem still counts from the amount remembered before it.
 */
#include "ui/GemAmount.h"

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "progress/CurrencyManager.h"
#include "progress/Utils.h"

namespace ui {

using progress::Utils;

void GemAmount::Start() {
    progress::CurrencyManager* currency = progress::CurrencyManager::Instance();
    // Remembered so the first count starts from what the player sees, not from 0.
    currentGem = currency ? currency->GetCurrencyValue(progress::CurrencyEnum::Type::Gems) : 0;
    if (_txtAmount) _txtAmount->text = Utils::GetMoneyFormatFromInt(currentGem);
    MakeMeWhite(false);
}

void GemAmount::UpdateGem() {
    progress::CurrencyManager* currency = progress::CurrencyManager::Instance();
    if (!currency) return;
    const int gems = currency->GetCurrencyValue(progress::CurrencyEnum::Type::Gems);
    if (_txtAmount) {
        scene().Tweens().Cancel(count_);
        count_ = scene().Tweens().Value(gameObject(), static_cast<float>(currentGem), static_cast<float>(gems),
                                        COUNT_SECONDS, [label = _txtAmount](float value) {
                                            // Rounded to the nearest gem, since a plain cast would
                                            // show 99.9 as 99.
                                            if (label)
                                                label->text =
                                                    Utils::GetMoneyFormatFromInt(static_cast<int>(std::lround(value)));
                                        });
    }
    // Stored at once, not when the count ends: if 100 to 200 is still running when the total
    // becomes 250, the new count starts at 200.
    currentGem = gems;
}

void GemAmount::SetGem(int gem) {
    scene().Tweens().Cancel(count_);
    if (_txtAmount) _txtAmount->text = std::to_string(gem);
}

void GemAmount::MakeMeWhite(bool isWhite) {
    if (_txtAmount) _txtAmount->color = isWhite ? engine::Color::White() : engine::Color::Black();
}

}  // namespace ui
