#pragma once
// A scene component that exists as soon as someone asks for it: the accessor takes the one in
// the scene or makes one. It goes with its scene, and is forgotten when the app quits.
#include "foundation/FindOrCreateInstance.h"

namespace foundation {

template <class T>
class SingletonMonoAutoCreate : public engine::Component {
public:
    static T* Instance() {
        if (!instance_) instance_ = FindOrCreateInstance<T>();
        return instance_.Get();
    }

protected:
    void OnApplicationQuit() override { instance_ = nullptr; }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace foundation
