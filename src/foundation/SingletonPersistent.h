#pragma once
// A SingletonMonoBehavior that outlives scene loads: on registering, its object becomes a
// root object and is kept by Scene::UnloadScene. A copy in a later scene destroys itself.
#include "foundation/SingletonMonoBehavior.h"

namespace foundation {

template <class T>
class SingletonPersistent : public SingletonMonoBehavior<T> {
protected:
    void Awake() override {
        SingletonMonoBehavior<T>::Awake();
        if (this->Instance() != this) return;
        this->transform().SetParent(nullptr);
        this->gameObject()->DontDestroyOnLoad();
    }
};

}  // namespace foundation
