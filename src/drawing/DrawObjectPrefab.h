#pragma once
// The drawn-object template: "DrawHoder", tagged "Obstacle", on the Drawing layer, with its
// stroke line and the fill materials. Colliders, body and fill mesh come at run time.
#include "engine/scene/Prefab.h"

namespace drawing {

namespace DrawSorting {
constexpr int kFill = 10;  // above the level's art
constexpr int kStroke = 11;
constexpr int kWarningRim = 12;
constexpr int kWarning = 13;
}  // namespace DrawSorting

engine::Prefab DrawObjectPrefab();

}  // namespace drawing
