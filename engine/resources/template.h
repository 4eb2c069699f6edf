#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/resources/asset.h"

namespace engine {

class GameObject;

/// A template ("$type": "Template"): an object tree kept as authored, copied into the world with
/// Instantiate. The file names the root object: "name", "tag", "active", "position",
/// "rotation", "scale", "components" and "children" (each child the same shape, or
/// {"template": "path", ...overrides}).
class Template : public Asset {
public:
    Template();
    ~Template() override;
    Template(const Template& other);
    Template& operator=(const Template& other);

    /// A template made in code, for tests and tools; path names it in error messages.
    static std::shared_ptr<Template> FromJson(const nlohmann::ordered_json& root, std::string path = "");
    /// Parses text into a template; nullptr (with the error logged) when it is not JSON.
    static std::shared_ptr<Template> Parse(const std::string& text, std::string path = "");

    /// The whole tree, detached (no component calls until Engine::Adopt); nullptr, with the errors
    /// logged and recorded, when the template is broken. The same as BuildDetached(*this).
    std::unique_ptr<GameObject> Build() const;

    /// The root object as authored.
    const nlohmann::ordered_json& Data() const;
    void SetData(const nlohmann::ordered_json& root);

private:
    std::unique_ptr<nlohmann::ordered_json> data;
};

}  // namespace engine
