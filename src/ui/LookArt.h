#pragma once
// Where the screens get the hero's picture in a look (a body and a hat): the layer that draws
// the hero plugs its painter in with Use. Until it does, a look has no picture and the
// screens show its colour and sign instead.
#include <functional>
#include <vector>

#include "engine/ui/Collage.h"

namespace ui {

namespace looks {

using Painter = std::function<std::vector<engine::CollagePiece>(int body, int hat)>;

void Use(Painter painter);
// Empty while no painter is plugged in.
std::vector<engine::CollagePiece> Portrait(int body, int hat);

}  // namespace looks

}  // namespace ui
