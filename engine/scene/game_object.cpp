/*
 * Builds and rearranges the tree of scene objects, where a parent owns its children and each
 * object keeps a ready answer to whether it and its ancestors are active. A change of flag or
 * parent first updates the links and that answer, and then, in an attached tree, asks the current
 * world to activate or deactivate the part concerned. The world's calls thus find the tree in its
 * new state.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor may still read its object.
    children.clear();
    // The kept lookups are raw pointers into the components, so they are dropped before their
    // targets.
    ForgetLookups();
    components.clear();
}

std::unique_ptr<GameObject> GameObject::Create(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

void GameObject::RefreshActiveInHierarchy() {
    bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;  // the children already agree with it
    activeInHierarchy = now;
    // Components hold their own copy of the flag, which has to change together with it.
    for (auto& c : components) c->ownerActive = now;
    for (auto& c : children) c->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    bool parentActive = !parent || parent->IsActiveInHierarchy();
    activeSelf = value;
    RefreshActiveInHierarchy();
    // Under an inactive parent the new flag is stored but changes nothing in the hierarchy, so the
    // world has nothing to call.
    if (!attached || !parentActive) return;
    Engine* world = Engine::Current();
    if (!world) return;
    if (value)
        world->ActivateTree(this);
    else
        world->DeactivateTree(this);
}

GameObject* GameObject::GetRoot() {
    GameObject* o = this;
    while (o->parent) o = o->parent;
    return o;
}

// Takes the first live child matching each part and does not go back: with two children "Turret",
// "Turret/Muzzle" looks in the first one alone. An empty path gives nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : current->children)
            if (!c->destroying && c->name == head) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent = this;
    children.push_back(std::move(child));
    raw->RefreshActiveInHierarchy();
    if (attached) {
        // The whole subtree is marked before activation, since code run by it may already change
        // these objects.
        raw->SetAttachedRecursive(true);
        if (raw->IsActiveInHierarchy())
            if (Engine* world = Engine::Current()) world->ActivateTree(raw);
    }
    return raw;
}

// Recomputes the activity as for a root but tells the world nothing; SetParent compares before and
// after and makes the call.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children.begin(), children.end(), [&](auto& c) { return c.get() == child; });
    if (it == children.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    owned->RefreshActiveInHierarchy();
    return owned;
}

void GameObject::SetAsLastSibling() {
    if (!parent) return;
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
    // Rotating by one keeps the order of the others: A B C D with B moved becomes A C D B.
    if (it != list.end()) std::rotate(it, it + 1, list.end());
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a cycle
    Vector2 worldPos = transform.GetPosition();
    float worldRot = transform.GetRotation();
    // Read before detaching: an object with its flag on under an inactive parent counts as active
    // while it has no parent.
    bool wasActive = IsActiveInHierarchy();
    Engine* world = Engine::Current();

    std::unique_ptr<GameObject> self;
    if (parent)
        self = parent->DetachChild(this);
    else if (world && attached)
        self = world->TakeRoot(this);
    // A detached root belongs to whoever created it, so there is no ownership to take over here
    // and nothing changes.
    if (!self) return;

    if (newParent) {
        // Linked by hand because AddChild would activate an attached tree even if it had been
        // active all along.
        self->parent = newParent;
        newParent->children.push_back(std::move(self));
        RefreshActiveInHierarchy();
    } else if (world) {
        world->PutRoot(std::move(self), persistent);
    }
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    bool nowActive = IsActiveInHierarchy();
    if (world && attached && wasActive != nowActive) {
        if (nowActive)
            world->ActivateTree(this);
        else
            world->DeactivateTree(this);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    raw->ownerActive = activeInHierarchy;
    components.push_back(std::move(component));
    // An earlier lookup of this type may have kept nullptr, so it must go before activation runs
    // code that asks again.
    ForgetLookups();
    if (attached && IsActiveInHierarchy())
        if (Engine* world = Engine::Current()) world->ActivateTree(this);
    return raw;
}

void GameObject::SetAttachedRecursive(bool value) {
    attached = value;
    for (auto& c : children) c->SetAttachedRecursive(value);
}

}  // namespace engine
