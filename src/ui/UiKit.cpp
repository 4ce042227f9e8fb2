/*
 * Builds interface objects by creating a box or layer under a parent and adding components to it;
 * callers get back a plain pointer to the component or object they will go on using. The localized
 * builders reuse the plain ones with an empty string, then attach a component that fills the text
 * in by id. Popups are put together from a dim layer and a card placed inside it.
 */
#include "ui/UiKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "locale_audio/AutoLoadLocalization.h"
#include "ui/PopIn.h"
#include "ui/PromoBadge.h"
#include "ui/ScreenDecor.h"
#include "ui/ScreenTransition.h"

namespace ui {

engine::Label* Text(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, float fontSize, Color color) {
    auto* label = Box(parent, name, anchor, position, size)->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

engine::Button* MakeButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, float fontSize, Color color) {
    GameObject* object = Box(parent, name, anchor, position, size);
    decor::Round(*Fill(*object, color, true));
    // The label sits on the button's own object, not on a child, because Caption looks for it
    // there with a single GetComponent.
    auto* label = object->AddComponent<engine::Label>();
    label->text = caption;
    label->fontSize = fontSize;
    label->wrap = false;  // a caption on two lines reads as two buttons; it shrinks instead
    label->padding = 16;
    auto* button = object->AddComponent<engine::Button>();
    button->feedback = engine::Button::Feedback::Scale;
    return button;
}

namespace {
engine::Label* Localize(engine::Label* label, const char* id, const char* glyph) {
    // The callers pass labels with empty text, so the translation is applied here, as soon as the
    // component is attached.
    label->gameObject()->AddComponent<locale_audio::AutoLoadLocalization>(id, glyph)->Apply();
    return label;
}
}  // namespace

engine::Label* LocalText(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, const char* id,
                         float fontSize, Color color) {
    return Localize(Text(parent, name, anchor, position, size, "", fontSize, color), id, "");
}

engine::Button* LocalButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, const char* id,
                            float fontSize, Color color, const char* glyph) {
    engine::Button* button = MakeButton(parent, name, anchor, position, size, "", fontSize, color);
    Localize(Caption(*button), id, glyph);
    return button;
}

engine::Label* Caption(engine::Button& button) { return button.GetComponent<engine::Label>(); }

// Returns the dim layer and hands the card back through `card`. The card is a child of the layer,
// so switching the returned object off hides both.
GameObject* Popup(GameObject& parent, const char* name, Vec2 cardSize, GameObject*& card) {
    GameObject* panel = DimLayer(parent, name);
    card = PopupCard(*panel, cardSize);
    return panel;
}

GameObject* DimLayer(GameObject& parent, const char* name) {
    GameObject* panel = Layer(parent, name);
    Fill(*panel, palette::kDim, true);
    // A zero offset leaves the layer no distance to slide, so the dim doesn't travel across the
    // screen.
    panel->AddComponent<ScreenTransition>()->slideFrom = {0, 0};
    return panel;
}

GameObject* PopupCard(GameObject& panel, Vec2 size) {
    GameObject* card = Box(panel, "Card", kMiddle, {0, 0}, size);
    decor::Round(*Fill(*card, palette::kCard, true));
    card->AddComponent<PopIn>();
    return card;
}

void PromoPlace(GameObject& parent, Vec2 anchor, Vec2 position) {
    Box(parent, "Promo", anchor, position, PromoBadge::SIZE)->AddComponent<PromoAnchor>();
}

// An empty reference is skipped, so a screen may pass an object it doesn't have.
void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Zero or a negative count gives an empty string. In UTF-8 the glyph takes three bytes, so
// Stars(3) has a size() of 9, not 3.
std::string Stars(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += kStarGlyph;
    return text;
}

}  // namespace ui
