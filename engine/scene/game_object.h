#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Engine;

/// A scene object: a name, a tag, an active flag, a transform, components and children. It owns
/// its components and children. Objects made with Create() are detached: their components get
/// no calls until the tree is added to the world (Engine::Adopt), which is how copies are built.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    /// A detached object; build its tree, then hand it to Engine::Adopt.
    static std::unique_ptr<GameObject> Create(std::string name = "GameObject");

    // The placement and, right after it, the state that the physics sync and the per-frame
    // passes read for every object: together they share a few cache lines.
    Transform transform{this};

private:
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;  // activeSelf and the parent's activeInHierarchy
    bool destroyQueued = false;     // waiting in the world's destroy queue
    bool attached = false;
    bool destroying = false;
    bool persistent = false;
    // The contact hooks some component may take (Component's absent-hook bits, inverted), kept
    // until a component is added or removed or finds out it has no such hook.
    mutable bool contactHooksKnown = false;
    mutable uint16_t contactHooks = 0;

public:
    std::string name;
    std::string tag = "Untagged";

    bool CompareTag(std::string_view t) const { return tag == t; }

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself and under active ancestors; kept up to date as flags and parents change,
    /// since components ask it every frame.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Activating runs Awake/OnEnable of components that now become active, deactivating OnDisable.
    void SetActive(bool value);

    /// True once the object is in the world (the scene or the persistent set).
    bool IsAttached() const { return attached; }
    bool IsDestroying() const { return destroying; }

    GameObject* GetParent() const { return parent; }
    /// Moves this object under another parent (or to the root when nullptr), keeping its world
    /// position and rotation when worldPositionStays.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    GameObject* GetRoot();
    /// Moves this object behind its siblings, so it draws above them (a child only).
    void SetAsLastSibling();
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(size_t index) const { return children.at(index).get(); }
    /// A direct child by name, or a descendant by a path such as "Turret/Muzzle".
    GameObject* Find(std::string_view path) const;
    /// Adds a child; it takes part in the lifecycle when this object is attached.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    /// The path from the root, for error messages ("Map/Walls/Wall 3").
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::unique_ptr<Component>(std::move(c)));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first live component of type T (or derived from it), or nullptr. The answers of the
    /// last few types asked are kept until the object's components change, so a lookup made
    /// every frame costs no cast.
    template <class T>
    T* GetComponent() const {
        const void* type = LookupKey<T>();
        for (const Lookup& l : lookups)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        Lookup& slot = lookups[nextLookup];
        nextLookup = uint8_t((nextLookup + 1) % kLookups);
        slot.type = type;
        slot.found = const_cast<void*>(static_cast<const void*>(found));
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The same into a list the caller keeps (cleared first), for calls that must not allocate.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children) ch->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void SetAttachedRecursive(bool value);
    /// Recomputes the kept hierarchy state after this object's flag or parent changed, and
    /// passes a change down to the children.
    void RefreshActiveInHierarchy();
    /// Drops the kept lookups; called whenever a component is added, removed or destroyed.
    void ForgetLookups() const {
        lookups = {};
        contactHooksKnown = false;
        ++componentSetChanges;
    }

public:
    /// Counts changes to any object's components; a summary taken at one count holds while it stays.
    static uint32_t ComponentSetChanges() { return componentSetChanges; }

private:
    inline static uint32_t componentSetChanges = 1;

    /// One address per component type, the key of a kept lookup.
    template <class T>
    static const void* LookupKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* type = nullptr;  // LookupKey of the type asked; nullptr: an empty slot
        void* found = nullptr;       // the answer as a T*, which may be nullptr
    };
    static constexpr size_t kLookups = 4;
    mutable std::array<Lookup, kLookups> lookups{};
    mutable uint8_t nextLookup = 0;

    std::vector<std::unique_ptr<GameObject>> children;
};

}  // namespace engine
