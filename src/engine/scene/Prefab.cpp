/*
 * Keeps templates by path in one map built on first use; registering a path again replaces its
 * template for later Find calls.
 */
#include "engine/scene/Prefab.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Prefab>& Library() {
    static std::map<std::string, Prefab> library;
    return library;
}
}  // namespace

void PrefabLibrary::Register(const std::string& path, Prefab prefab) { Library()[path] = std::move(prefab); }

const Prefab* PrefabLibrary::Find(const std::string& path) {
    auto it = Library().find(path);
    return it == Library().end() ? nullptr : &it->second;
}

}  // namespace engine
