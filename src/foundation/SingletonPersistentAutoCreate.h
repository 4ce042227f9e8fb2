#pragma once
// A scene component that exists as soon as someone asks for it: the accessor takes the one in
// the scene or makes one, and keeps its object across scene loads. A copy that wakes while
// the instance lives destroys its own scene object.
#include "foundation/FindOrCreateInstance.h"

namespace foundation {

template <class T>
class SingletonPersistentAutoCreate : public engine::Component {
public:
    static T* Instance() {
        if (!instance_) {
            instance_ = FindOrCreateInstance<T>();
            if (instance_) instance_->gameObject()->DontDestroyOnLoad();
        }
        return instance_.Get();
    }

protected:
    // The instance is only ever set by the accessor.
    void Awake() override {
        if (instance_) scene().Destroy(gameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace foundation
