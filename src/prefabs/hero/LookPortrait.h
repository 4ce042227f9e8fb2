#pragma once
// The hero in a look, standing, as the pieces of its world picture: what a menu shows of a
// body and a hat. In the figure's space, its ankles at the origin and y up.
#include <vector>

#include "engine/ui/Collage.h"

namespace prefabs {

namespace hero {

std::vector<engine::CollagePiece> LookPortrait(int body, int hat);

}  // namespace hero

}  // namespace prefabs
