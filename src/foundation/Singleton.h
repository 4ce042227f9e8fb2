#pragma once
// A plain class-wide object, made with T's default constructor on first access and kept for
// the whole run. T may keep its constructor private if it befriends Singleton<T>.

namespace foundation {

template <class T>
class Singleton {
public:
    // Never null.
    static T* Instance() {
        static T instance;
        return &instance;
    }

protected:
    Singleton() = default;
};

}  // namespace foundation
