/*
 * Keeps the edited text apart from the label that shows it, and rebuilds the label after changes
 * to text or focus. While focused, an update appends the typed characters first and then handles
 * Backspace and Return, so those keys act on text typed in the same frame.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) utf8::Next(s, i);
    return n;
}
}  // namespace

void TextInput::SetText(std::string text) {
    text_ = std::move(text);
    Refresh();
}

void TextInput::OnFocusChanged(bool focused) {
    // The UI repeats this call when a focused field is pressed again, and OnDisable makes it for
    // unfocused fields too.
    if (focused_ == focused) return;
    focused_ = focused;
    if (Input* input = scene().System<Input>()) input->SetTextInputActive(focused);
    Refresh();
}

void TextInput::OnDisable() { OnFocusChanged(false); }

void TextInput::Update() {
    if (!focused_) return;
    if (Input* input = scene().System<Input>()) {
        const std::string& typed = input->TextTyped();
        for (size_t i = 0; i < typed.size();) {
            size_t start = i;
            char32_t c = utf8::Next(typed, i);
            if (c < 0x20 || c == 0x7F || c == U'\uFFFD') continue;  // controls and broken bytes stay out
            // Counts code points, so a two-byte letter uses one place. Checking before each append
            // cuts a long input at the limit.
            if (characterLimit > 0 && CodePoints(text_) >= characterLimit) break;
            text_.append(typed, start, i - start);
        }
        if (input->KeyDown("Backspace")) utf8::PopBack(text_);
        if (input->KeyDown("Return") || input->KeyDown("Keypad Enter")) {
            OnFocusChanged(false);
            if (onSubmit) onSubmit(text_);
            return;
        }
    }
    Refresh();
}

void TextInput::Refresh() {
    Label* label = textLabel.Get();
    if (!label) return;
    // Must come before the flag changes: after a placeholder refresh the label holds the
    // placeholder's colour, not its own.
    if (!showingPlaceholder_) textColor_ = label->color;
    label->richText = false;  // what is typed is shown as typed
    showingPlaceholder_ = text_.empty() && !focused_ && !placeholder.empty();
    if (showingPlaceholder_) {
        label->text = placeholder;
        label->color = placeholderColor;
        return;
    }
    bool caretOn = focused_ && std::fmod(scene().time.unscaledTime, 1.0) < 0.5;
    label->text = text_ + (caretOn ? "|" : "");
    label->color = textColor_;
}

}  // namespace engine
