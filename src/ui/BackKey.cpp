/*
 * Remembers the scene and frame of the last press taken, shared by all callers, and refuses a
 * second take.
 */
#include "ui/BackKey.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace ui {

bool TakeBackKey(const engine::Component& asker) {
    static const engine::Scene* takenIn = nullptr;
    static int64_t takenOnFrame = -1;
    engine::Scene& scene = asker.scene();
    const auto* input = scene.System<engine::Input>();
    if (!input || !input->BackPressed()) return false;
    // Both must match, since another scene may have the same frame number.
    if (takenIn == &scene && takenOnFrame == scene.time.frameCount) return false;
    takenIn = &scene;
    takenOnFrame = scene.time.frameCount;
    return true;
}

}  // namespace ui
