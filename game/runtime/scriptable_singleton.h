#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/resources.h"

namespace game {

/// The one authored asset of type T (T derives from ScriptableSingleton<T>): found among the
/// game's resources the first time it is asked for, then kept for the rest of the process.
template <class T>
class ScriptableSingleton : public engine::Asset {
public:
    /// The asset; none, with an error line, when there is no asset of the type or more than one
    /// (nothing is kept then, so the next request searches again).
    static T* Instance() {
        if (_instance) return _instance.get();
        std::vector<std::shared_ptr<T>> found = engine::Resources::FindAllOfType<T>();
        const std::string type = engine::AssetRegistry::NameOf(typeid(T));
        if (found.empty()) {
            engine::Debug::LogError("ScriptableSingleton: no asset of type " + type + " was found");
            return nullptr;
        }
        if (found.size() > 1) {
            engine::Debug::LogError(engine::Debug::Format("ScriptableSingleton: more than one asset of type ",
                                                          type, " was found (", found.size(), ")"));
            return nullptr;
        }
        // Holding it here keeps it loaded for the process, whatever the resource cache does.
        _instance = std::move(found.front());
        return _instance.get();
    }

    /// Forgets the kept asset, so the next request searches again (tests switch resource roots).
    static void ForgetInstance() { _instance.reset(); }

protected:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace game
