/*
 * Lends out copies of templates from one queue per name, taking from the front and returning to
 * the back. The names that have a queue are settled when InitPool runs. Other names can still be
 * loaded, but their copies are destroyed when given back.
 */
#include "foundation/ObjectPool.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "foundation/Logger.h"

namespace foundation {

void ObjectPool::Init() {
    if (_isInit) return;
    // Set before the work, so a nested call returns at once.
    _isInit = true;
    InitPool();
    gameObject()->SetActive(false);
}

void ObjectPool::InitPool() {
    if (_isInitPool) return;
    _isInitPool = true;
    for (const PoolInfo& info : PoolInfoList) {
        // A second entry would orphan the first one's copies.
        if (dicPool.count(info.name)) {
            Logger::Error("Pool lists " + info.name + " twice; the later entry is ignored", Logger::TAG);
            continue;
        }
        // Creates the queue even when no copy follows, so copies given back later under this name
        // are kept.
        auto& queue = dicPool[info.name];
        for (int i = 0; i < info.total; ++i) {
            engine::GameObject* item = LoadObject(info.name);
            // A missing template would fail for every remaining copy, so one error line is enough.
            if (!item) break;
            item->SetName(info.name);
            queue.emplace_back(item);
        }
    }
}

engine::GameObject* ObjectPool::LoadObject(const std::string& name) {
    const engine::Prefab* prefab = engine::PrefabLibrary::Find(name);
    if (!prefab) {
        Logger::Error("Pool has no template named " + name, Logger::TAG);
        return nullptr;
    }
    return scene().Instantiate(*prefab, &transform());
}

engine::GameObject* ObjectPool::TakeIdle(const std::string& name) {
    auto it = dicPool.find(name);
    if (it == dicPool.end()) return nullptr;
    // Someone may have destroyed an idle copy: such entries are dropped.
    while (!it->second.empty()) {
        engine::GameObject* item = it->second.front().Get();
        it->second.pop_front();
        if (item) return item;
    }
    return nullptr;
}

void ObjectPool::SawnObject(engine::GameObject* item, const std::string& name) {
    if (!item) return;
    auto it = dicPool.find(name);
    // Uses find because indexing the map would create a queue for an unlisted name.
    if (it == dicPool.end()) {
        item->scene().Destroy(item);
        return;
    }
    item->SetActive(false);
    item->transform().SetParent(&transform());
    // Nothing checks for duplicates: give a copy back once, or two callers could receive the same
    // object.
    it->second.emplace_back(item);
}

}  // namespace foundation
