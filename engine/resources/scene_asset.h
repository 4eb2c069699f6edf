#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"

namespace engine {

/// A scene file, scenes/<Name>.json: {"$type": "Scene", "objects": [...]}, each object shaped like
/// a template's root or {"template": "path", ...overrides}.
class SceneAsset : public Asset {
public:
    SceneAsset();
    ~SceneAsset() override;
    SceneAsset(const SceneAsset& other);
    SceneAsset& operator=(const SceneAsset& other);

    /// The root objects as authored (a JSON array).
    const nlohmann::ordered_json& Objects() const;
    /// Takes a scene file's keys; anything but "objects" is an error.
    void Read(const nlohmann::ordered_json& file, ReadContext& ctx);

private:
    std::unique_ptr<nlohmann::ordered_json> objects;
};

}  // namespace engine
