#pragma once
// The level checker's figures as JSON, each mode's totals against its limits and every checked
// level's own share, so that a tool can accept or refuse a level on exact figures rather than
// by reading the checker's lines.
#include <string>
#include <vector>

#include "app/LevelCheckerFigures.h"

namespace app {

std::string FiguresToJson(const std::vector<ModeFigures>& modes);

}  // namespace app
