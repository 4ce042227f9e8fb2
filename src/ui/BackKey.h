#pragma once
// The back key (Escape on the desktop, the system back on a phone) answered once a frame: the first screen to take a
// press consumes it, so a screen pushed by that press does not also answer it.
#include "engine/scene/Component.h"

// True once per back-key press, for the first caller of the frame.
namespace ui {

bool TakeBackKey(const engine::Component& asker);

}  // namespace ui
