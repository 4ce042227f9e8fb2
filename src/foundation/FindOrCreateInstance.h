#pragma once
// The lookup behind the auto-creating singletons: the first live T of the current scene, else
// a new scene object named after T carrying a fresh T.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/Logger.h"
#include "foundation/TypeName.h"

// Null only when there is no scene to search or to create in.
namespace foundation {

template <class T>
T* FindOrCreateInstance() {
    const std::string typeName = TypeName<T>();
    Logger::Info("Don't have " + typeName + " on Scene", Logger::TAG);
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        Logger::Error("No scene to hold a " + typeName, Logger::TAG);
        return nullptr;
    }
    std::vector<T*> found = scene->FindObjectsOfType<T>();
    if (found.size() > 1) Logger::Error("There is more than one " + typeName + " in the scene.", Logger::TAG);
    if (!found.empty()) return found.front();
    return scene->CreateObject(typeName)->AddComponent<T>();
}

}  // namespace foundation
