#include "locale_audio/AutoLoadLocalization.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "locale_audio/Localization.h"

namespace locale_audio {

void AutoLoadLocalization::Apply() {
    if (!UpdateText) UpdateText = gameObject()->GetComponent<engine::Label>();
    if (!UpdateTextPro) UpdateTextPro = gameObject()->GetComponent<engine::TextMesh>();
    if (!UpdateText && !UpdateTextPro) return;
    const std::string text = Localization::GetTextWithID(String_ID);
    // A blank entry would empty the label; it keeps what it showed instead.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return;
    if (UpdateText)
        UpdateText->text = prefix + text;
    else
        UpdateTextPro->text = prefix + text;
}

}  // namespace locale_audio
