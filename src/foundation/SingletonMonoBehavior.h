#pragma once
// A scene component of which one copy counts: the first to wake registers itself, a later
// copy destroys its own scene object. The instance goes with its scene, so once that object is
// destroyed Instance() is null again and the next copy to wake takes over.
// A derived Awake calls this one first; afterwards Instance() != this means "being removed".
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace foundation {

template <class T>
class SingletonMonoBehavior : public engine::Component {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    static void SetInstance(T* instance) { instance_ = instance; }

    void Awake() override {
        if (instance_) {
            scene().Destroy(gameObject());
            return;
        }
        SetInstance(static_cast<T*>(this));
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace foundation
