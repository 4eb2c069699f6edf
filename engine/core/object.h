#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The identity of a live engine object: a slot index plus the generation the slot had when the
/// object took it. A handle whose generation no longer matches reads as "no object".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNone() const { return generation == 0; }
};

/// Base of everything a checked handle may point at (scene objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return id; }
    /// A stable number for logs and dictionaries; unique among live objects.
    uint64_t GetInstanceID() const { return (uint64_t(id.generation) << 32) | id.index; }

    /// The object a handle names, or nullptr when it has been destroyed.
    static Object* Resolve(ObjectId id);
    /// Number of live objects; for leak checks in tests and soaks.
    static size_t LiveCount();

private:
    ObjectId id;
};

/// A checked, non-owning handle to an engine object. It never dangles: once the object is gone,
/// Get() answers nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? static_cast<const Object*>(object)->GetId() : ObjectId{}) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id == o.id; }
    bool operator==(const T* o) const { return Get() == o; }
    ObjectId Id() const { return id; }
    void Reset() { id = {}; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    ObjectId id;
};

}  // namespace engine
