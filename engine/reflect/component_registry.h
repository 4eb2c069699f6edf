#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/reflect.h"
#include "engine/scene/component.h"

namespace engine {

/// Component types by name, with their reflected fields, for templates and scene files.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        const std::vector<FieldInfo>* fields;
        std::type_index type = typeid(void);
        /// The component as the object its fields were described on (the field readers and
        /// writers take that address, which differs from the Component base's under multiple bases).
        std::function<void*(Component*)> self;
    };
    static void Register(Entry entry);
    static const Entry* Find(const std::string& name);
    /// The registered name of a component's type, or "" for unregistered types.
    static std::string NameOf(const Component& component);
    static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* qualifiedName) {
        std::string name = qualifiedName;
        if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        ComponentRegistry::Register({name, [] { return std::make_unique<T>(); }, &FieldsOf<T>(), typeid(T),
                                     [](Component* c) -> void* { return static_cast<T*>(c); }});
    }
};

}  // namespace engine

#define ENGINE_COMPONENT_CONCAT_(a, b) a##b
#define ENGINE_COMPONENT_CONCAT(a, b) ENGINE_COMPONENT_CONCAT_(a, b)

/// Registers a component type under its own name (without namespaces); put it in the type's .cpp file.
#define REGISTER_COMPONENT(Type)                                                                 \
    static const ::engine::ComponentRegistrar<Type> ENGINE_COMPONENT_CONCAT(componentRegistrar_, \
                                                                            __COUNTER__)(#Type)
