/*
 * Copies the current language's RegularFont to the object's label and text mesh on each enable,
 * and does nothing while no language is loaded.
 */
#include "locale_audio/AutoLoadFont.h"

#include "engine/scene/GameObject.h"
#include "locale_audio/Localization.h"

namespace locale_audio {

void AutoLoadFont::OnEnable() {
    const Localization* localization = Localization::Instance();
    if (!localization || !localization->CurrentLanguageInfo()) return;
    if (!UpdateText) UpdateText = gameObject()->GetComponent<engine::Label>();
    if (!UpdateTextPro) UpdateTextPro = gameObject()->GetComponent<engine::TextMesh>();
    const std::string& font = localization->CurrentLanguageInfo()->RegularFont;
    if (UpdateText) UpdateText->font = font;
    // Unlike the label, the text mesh keeps its present font when the name is empty.
    if (UpdateTextPro && !font.empty()) UpdateTextPro->font = font;
}

}  // namespace locale_audio
