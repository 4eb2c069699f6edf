#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/reflect.h"
#include "engine/resources/asset.h"

namespace engine {

/// Asset types by the name a JSON file gives in "$type". Record types register with
/// REGISTER_ASSET; the engine registers "Template" and "Scene" itself.
class AssetRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        /// Makes an empty asset; empty for abstract types, which register for their name only.
        std::function<std::shared_ptr<Asset>()> make;
        /// Reads a file's keys (all but "$type") into a made asset.
        std::function<void(Asset&, const Json&, ReadContext&)> read;
        /// A copy of an asset of exactly this type; empty when the type cannot be copied.
        std::function<std::shared_ptr<Asset>(const Asset&)> clone;
    };
    static void Register(Entry entry);
    static const Entry* Find(const std::string& name);
    static const Entry* Find(std::type_index type);
    /// The registered name of a type, or its C++ name without namespaces.
    static std::string NameOf(std::type_index type);
    static std::vector<std::string> Names();
};

template <class T>
struct AssetRegistrar {
    explicit AssetRegistrar(const char* qualifiedName) {
        static_assert(std::is_base_of_v<Asset, T>, "asset types derive from engine::Asset");
        std::string name = qualifiedName;
        if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        AssetRegistry::Entry e;
        e.name = name;
        e.type = typeid(T);
        if constexpr (!std::is_abstract_v<T>) {
            e.make = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
            if constexpr (std::is_copy_constructible_v<T>)
                e.clone = [](const Asset& a) {
                    return std::shared_ptr<Asset>(std::make_shared<T>(static_cast<const T&>(a)));
                };
        }
        e.read = [](Asset& a, const Json& v, ReadContext& ctx) { ReadRecord(v, static_cast<T&>(a), ctx); };
        AssetRegistry::Register(std::move(e));
    }
};

}  // namespace engine

#define ENGINE_ASSET_CONCAT_(a, b) a##b
#define ENGINE_ASSET_CONCAT(a, b) ENGINE_ASSET_CONCAT_(a, b)

/// Registers a record type (deriving from engine::Asset, with a static Describe) under its own
/// name, so files with that "$type" load into it; put it in the type's .cpp file.
#define REGISTER_ASSET(Type) \
    static const ::engine::AssetRegistrar<Type> ENGINE_ASSET_CONCAT(assetRegistrar_, __COUNTER__)(#Type)
