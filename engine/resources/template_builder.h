#pragma once

// Builds detached object trees from authored JSON (templates and scene files); used by
// Instantiate and the scene loader, not by game code.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/reflect.h"

namespace engine {

class GameObject;
class Template;
class SceneAsset;

class TemplateBuilder {
public:
    /// One file's objects: its read context (file name, strict keys, reference fixups) and how
    /// its {"ref": path} names are found. References never cross from one file into another.
    struct Scope {
        ReadContext ctx;
        GameObject* root = nullptr;
    };

    /// The template's whole tree, detached; nullptr when anything in it is wrong.
    std::unique_ptr<GameObject> BuildTemplate(const Template& templ);
    /// One object description and its children, inside scope. parentPath names the parent in
    /// messages ("" for a root), defaultName is used when the description gives no "name".
    std::unique_ptr<GameObject> BuildObject(const Json& description, Scope& scope,
                                            const std::string& parentPath, const std::string& defaultName);
    /// A scene's root objects, detached; empty when anything in it is wrong. References in a scene
    /// start with the name of one of its roots: {"ref": "Canvas/Pause"}.
    std::vector<std::unique_ptr<GameObject>> BuildScene(const SceneAsset& scene);
    /// Resolves the scope's references (run once its whole tree exists) and takes in its errors.
    void Finish(Scope& scope);

    bool Ok() const { return errors.empty(); }
    /// Every problem found, as whole lines naming file, object path and field.
    const std::vector<std::string>& Errors() const { return errors; }
    /// The file the first problem is in, for LoadError.
    const std::string& FirstErrorFile() const { return firstErrorFile; }

private:
    void ReadObjectKey(GameObject& object, const std::string& key, const Json& value, Scope& scope,
                       const std::string& path, bool isInstance);
    void ReadComponents(GameObject& object, const Json& list, Scope& scope, bool isInstance);

    std::vector<std::string> errors;
    std::string firstErrorFile;
    std::vector<std::string> templateStack;  // templates being built, to stop one that includes itself
};

}  // namespace engine
