#pragma once
// The particle effects the particle camera films, as templates "Particles/<name>": confetti,
// twinkles and bubbles in the screens' colours, each about four world units across.
#include <string>
#include <vector>

namespace ui {

namespace particles {

// Registers the templates; safe to call again.
void RegisterEffects();
// Their names, in the order the billboards cycle through them.
const std::vector<std::string>& EffectNames();

}  // namespace particles

}  // namespace ui
