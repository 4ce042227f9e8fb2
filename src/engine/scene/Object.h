#pragma once
// Base of everything that lives in a scene and can be destroyed. References to objects are
// generational handles: once an object is gone, every Ref to it compares equal to nullptr.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 means no object
    constexpr bool operator==(const HandleId&) const = default;
};

class Object;

// Slot table behind every Ref. Single-threaded, like the rest of the frame.
class HandleRegistry {
public:
    static HandleId Acquire(Object* object);
    static void Release(HandleId id);
    static Object* Resolve(HandleId id);

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId Handle() const { return handle_; }
    virtual const std::string& Name() const = 0;

protected:
    friend class Scene;
    // From here on every Ref to this object is empty, even before its memory goes.
    void ReleaseHandle() { HandleRegistry::Release(handle_); }

private:
    HandleId handle_;
};

// A weak reference to an Object of type T: empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Handle() : HandleId{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(HandleRegistry::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // Two dead references are equal, as both are "no object".
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    HandleId id_;
};

}  // namespace engine
