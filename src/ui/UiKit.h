#pragma once
// The screens' shared look and the few builders every screen template is made of: one flat
// palette, boxes placed on the 1080-wide portrait canvas, labels and pressable buttons.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"

// The strip along the bottom that the ad banner may take: what sits at the bottom edge of a
// screen stands above it.
namespace ui {

inline constexpr float kBannerStrip = 150;
// The air the level is framed with around what covers it (the heads-up, a lesson's note).
inline constexpr float kLevelClearance = 12;

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace palette {
constexpr Color kInk = Color::Hex(0x3d3a4b);
constexpr Color kSoftInk = Color::Hex(0x6b6878);
constexpr Color kPaper = Color::Hex(0xf8f0d0);  // the play field's backdrop, also behind the menus
constexpr Color kCard = Color::Hex(0xfffaf0);
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kGo = Color::Hex(0x4caf7a);
constexpr Color kRetry = Color::Hex(0xf29e4c);
constexpr Color kDestroy = Color::Hex(0xe05a47);
constexpr Color kSky = Color::Hex(0x4a9fd8);
constexpr Color kPlum = Color::Hex(0x8a6fc7);
constexpr Color kLocked = Color::Hex(0xc9c3b3);
constexpr Color kStarOn = Color::Hex(0xf5b82e);
constexpr Color kStarOff = Color::Hex(0xd9d4c7);
constexpr Color kSlot = Color::Hex(0xefe8d6);   // a look roulette slot
constexpr Color kPrize = Color::Hex(0xf5d77a);  // the slot of the look won
}  // namespace palette

// Anchor points of the parent's rectangle.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};

constexpr const char* kStarGlyph = "\u2605";

using engine::widgets::Box;
using engine::widgets::Fill;
using engine::widgets::Layer;
engine::Label* Text(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, float fontSize, Color color);
// A coloured button with a white caption that shrinks a little while pressed.
engine::Button* MakeButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, float fontSize, Color color);
// The same, showing text `id` in the current language (after `glyph`), and again in the one
// the player picks later.
engine::Label* LocalText(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, const char* id,
                         float fontSize, Color color);
engine::Button* LocalButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, const char* id,
                            float fontSize, Color color, const char* glyph = "");
// The caption label of a button made by MakeButton.
engine::Label* Caption(engine::Button& button);
// A dimmed full-screen layer with a card in the middle that pops in when shown; the dim keeps
// presses off the play field.
GameObject* Popup(GameObject& parent, const char* name, Vec2 cardSize, GameObject*& card);
// The two halves of a popup, for one that puts something between its dim and its card.
GameObject* DimLayer(GameObject& parent, const char* name);
GameObject* PopupCard(GameObject& panel, Vec2 size);

void Show(const engine::Ref<GameObject>& object, bool shown);
// The place of the cross-promotion badge on a screen or panel.
void PromoPlace(GameObject& parent, Vec2 anchor, Vec2 position);
// `count` star glyphs.
std::string Stars(int count);

}  // namespace ui
