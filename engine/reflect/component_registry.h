#pragma once

#include <functional>
#include <memory>
#include <string>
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
    };
    static void Register(Entry entry);
    static const Entry* Find(const std::string& name);
    static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentRegistry::Register({name, [] { return std::make_unique<T>(); }, &FieldsOf<T>()});
    }
};

}  // namespace engine

/// Registers a component type under its own name; put it in the type's .cpp file.
#define REGISTER_COMPONENT(Type) \
    static const ::engine::ComponentRegistrar<Type> componentRegistrar_##Type(#Type)
