#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::Update(const Time&) {}
void TweenManager::CancelAll() {}
void TweenManager::CancelTargetsOf(const std::vector<GameObject*>&) {}

}  // namespace engine
