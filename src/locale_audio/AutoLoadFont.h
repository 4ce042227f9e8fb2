#pragma once
// Puts the current language's font on a label whenever the label is enabled, so a label in any
// of the game's languages draws every glyph. Unset labels are taken from the same object.
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace locale_audio {

class AutoLoadFont final : public engine::Component {
public:
    engine::Ref<engine::Label> UpdateText;
    engine::Ref<engine::TextMesh> UpdateTextPro;

    void OnEnable() override;
};

}  // namespace locale_audio
