#pragma once
// The menus' procedural art: rounded corners and discs for the flat widgets, rolling hills
// along the bottom of a screen and a small drawing of the hero.
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace ui {

namespace decor {

// Gives the image rounded corners (a sliced white picture tinted by its colour).
void Round(engine::Image& image);
// Makes the image a disc.
void Disc(engine::Image& image);
// Soft hills along the bottom of `parent`, behind what is added after them.
void Hills(engine::GameObject& parent);
// The stick-figure hero waving, `scale` times its 200-unit height.
engine::GameObject* Hero(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, float scale);

// A padlock about 100 units tall.
void Lock(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, float scale, engine::Color color);

}  // namespace decor

}  // namespace ui
