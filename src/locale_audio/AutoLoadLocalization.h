#pragma once
// Puts the current language's text for `String_ID` on a label whenever the label is enabled.
// The screen-space label wins when both kinds are set; unset ones are taken from the same object.
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

class AutoLoadLocalization final : public engine::Component {
public:
    explicit AutoLoadLocalization(std::string id = "") : String_ID(std::move(id)) {}

    std::string String_ID;
    engine::Ref<engine::Label> UpdateText;
    engine::Ref<engine::TextMesh> UpdateTextPro;

    void OnEnable() override;
};
