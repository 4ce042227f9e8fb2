#pragma once
// Puts the current language's text for `String_ID` on a label whenever the label is enabled,
// and again when the player picks another language. The screen-space label wins when both
// kinds are set; unset ones are taken from the same object.
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace locale_audio {

class AutoLoadLocalization final : public engine::Component {
public:
    explicit AutoLoadLocalization(std::string id = "", std::string before = "")
        : String_ID(std::move(id)), prefix(std::move(before)) {}

    std::string String_ID;
    std::string prefix;  // shown before the text, such as a button's glyph
    engine::Ref<engine::Label> UpdateText;
    engine::Ref<engine::TextMesh> UpdateTextPro;

    void OnEnable() override { Apply(); }
    void Apply();
};

}  // namespace locale_audio
