#include "engine/reflect/component_registry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Entry>& entries() {
    static std::map<std::string, ComponentRegistry::Entry> e;
    return e;
}
}  // namespace

void ComponentRegistry::Register(Entry entry) {
    std::string name = entry.name;
    entries()[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : entries()) out.push_back(k);
    return out;
}

}  // namespace engine
