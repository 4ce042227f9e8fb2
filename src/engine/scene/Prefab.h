#pragma once
// A template: a function that builds an object tree under a root it is given. Made into a
// scene object with Scene::Instantiate, whose copy is named "Name(Clone)". Templates that are
// loaded by name (menus, pooled objects) are registered in the library under a resource path.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class PrefabLibrary {
public:
    static void Register(const std::string& path, Prefab prefab);
    // nullptr when no template has that path.
    static const Prefab* Find(const std::string& path);
};

}  // namespace engine
