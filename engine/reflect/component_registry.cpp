/*
 * Keeps two program-wide maps, entries by name and names by runtime type, so a component can be
 * built from a name in data and its name found again from a live object.
 */
#include "engine/reflect/component_registry.h"

#include <map>

namespace engine {
namespace {
// A function-local static is built on first call, so registrars running during static
// initialisation find a ready map whichever .cpp file initialises first.
std::map<std::string, ComponentRegistry::Entry>& entries() {
    static std::map<std::string, ComponentRegistry::Entry> e;
    return e;
}
std::map<std::type_index, std::string>& names() {
    static std::map<std::type_index, std::string> n;
    return n;
}
}  // namespace

void ComponentRegistry::Register(Entry entry) {
    std::string name = entry.name;
    // An entry whose type stays typeid(void) is reachable through Find but not through NameOf.
    if (entry.type != typeid(void)) names()[entry.type] = name;
    entries()[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto it = names().find(typeid(component));
    return it == names().end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : entries()) out.push_back(k);
    return out;
}

}  // namespace engine
