#pragma once
// Idle copies of templates, queued by template name under the pool's own (inactive) object.
// Init fills the queues once; afterwards they change only through GetObject and SawnObject.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/PoolInfo.h"

namespace foundation {

class ObjectPool : public engine::Component {
public:
    std::vector<PoolInfo> PoolInfoList;

    // First call only: fills the queues, then hides the pool's object with its idle copies.
    void Init();
    // First call only: for each entry in order, a queue of `total` copies named after it.
    void InitPool();
    // A new copy of the template under the pool's object; null (and an error line) if there is
    // no such template.
    engine::GameObject* LoadObject(const std::string& name);

    // The oldest idle copy for `name`, or a new one; moved under `parent` keeping its local
    // placement and named `name`. Its active flag is left alone: a copy given back stays
    // inactive until the caller turns it on. Null if no copy can be had.
    template <class T>
    T* GetObject(const std::string& name, engine::Transform* parent) {
        engine::GameObject* item = TakeIdle(name);
        if (!item) item = LoadObject(name);
        if (!item) return nullptr;
        item->transform().SetParent(parent, false);
        item->SetName(name);
        return item->GetComponent<T>();
    }

    // Gives a copy back: hidden and queued under `name`, or destroyed if `name` has no queue.
    void SawnObject(engine::GameObject* item, const std::string& name);

private:
    engine::GameObject* TakeIdle(const std::string& name);

    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> dicPool;
    bool _isInit = false;
    bool _isInitPool = false;
};

}  // namespace foundation
