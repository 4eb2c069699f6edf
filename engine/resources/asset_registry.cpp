/*
 * Maps asset type names to the functions that make, read and copy them, and C++ types back to
 * those names. Both maps live in one function-local table that is built on first use, so
 * registrars running during static initialization can add to it at once. A search by type goes
 * through the name to the same entry.
 */
#include "engine/resources/asset_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/resources/scene_asset.h"
#include "engine/resources/template.h"

namespace engine {
namespace {

struct Tables {
    std::map<std::string, AssetRegistry::Entry> byName;
    std::map<std::type_index, std::string> names;
};

// A second entry under the same name replaces the first in byName.
void Add(Tables& t, AssetRegistry::Entry e) {
    t.names[e.type] = e.name;
    std::string name = e.name;
    t.byName[name] = std::move(e);
}

Tables& tables() {
    // The engine's own JSON kinds are registered here, not by static objects, so that they exist
    // whatever the link order of the program.
    static Tables t = [] {
        Tables out;
        // Neither built-in kind sets clone, so Resources::CloneAsset refuses templates and scenes.
        AssetRegistry::Entry templ;
        templ.name = "Template";
        templ.type = typeid(Template);
        templ.make = [] { return std::shared_ptr<Asset>(std::make_shared<Template>()); };
        templ.read = [](Asset& a, const Json& v, ReadContext& ctx) { static_cast<Template&>(a).SetData(v); };
        Add(out, std::move(templ));
        AssetRegistry::Entry scene;
        scene.name = "Scene";
        scene.type = typeid(SceneAsset);
        scene.make = [] { return std::shared_ptr<Asset>(std::make_shared<SceneAsset>()); };
        scene.read = [](Asset& a, const Json& v, ReadContext& ctx) {
            static_cast<SceneAsset&>(a).Read(v, ctx);
        };
        Add(out, std::move(scene));
        return out;
    }();
    return t;
}

std::string Demangled(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : mangled;
    // The demangler allocates its result with malloc, so it is released with free; a null result
    // is harmless here.
    std::free(text);
    // Namespaces add nothing to a message about a data file.
    size_t angle = out.find('<');
    // The search ends at the first '<', so a scope inside template arguments is not cut at:
    // "engine::Table<game::Row>" becomes "Table<game::Row>".
    size_t colon = out.rfind("::", angle);
    if (colon != std::string::npos) out = out.substr(colon + 2);
    return out;
}

}  // namespace

void AssetRegistry::Register(Entry entry) { Add(tables(), std::move(entry)); }

const AssetRegistry::Entry* AssetRegistry::Find(const std::string& name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    // The pointer stays good while other types register, because map nodes do not move.
    return it == t.byName.end() ? nullptr : &it->second;
}

const AssetRegistry::Entry* AssetRegistry::Find(std::type_index type) {
    auto& t = tables();
    auto it = t.names.find(type);
    return it == t.names.end() ? nullptr : Find(it->second);
}

std::string AssetRegistry::NameOf(std::type_index type) {
    auto& t = tables();
    auto it = t.names.find(type);
    return it != t.names.end() ? it->second : Demangled(type.name());
}

std::vector<std::string> AssetRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : tables().byName) out.push_back(name);
    return out;
}

}  // namespace engine
