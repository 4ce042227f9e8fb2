#pragma once
// A one-line text field. Pressing it takes the keyboard focus; typed text (from the
// platform's text events or injected) is appended, Backspace deletes the last character,
// Return ends the edit and reports the text. It shows its text (or the placeholder) through
// a Label it is given, usually a child, with a caret while focused.
#include <functional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Label;

class TextInput final : public Component, public PointerHandler {
public:
    Ref<Label> textLabel;
    std::string placeholder;
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    size_t characterLimit = 0;                         // code points; 0: no limit
    std::function<void(const std::string&)> onSubmit;  // Return pressed

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool Focused() const { return focused_; }

    bool Focusable() const override { return true; }
    void OnFocusChanged(bool focused) override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string text_;
    bool focused_ = false;
    Color textColor_ = Color::Black();  // the label's own colour, kept while a placeholder shows
    bool showingPlaceholder_ = false;
};

}  // namespace engine
