/*
 * Turns authored JSON into detached GameObject trees. BuildTemplate and BuildScene each open a
 * Scope with its own error context, run BuildObject over the JSON, then call Finish to resolve
 * references and gather errors. BuildObject hands keys to ReadObjectKey, which recurses for
 * children and passes component lists to ReadComponents; a nested template goes back through
 * BuildTemplate with a fresh scope. The error list, the first error file and the stack of open
 * template paths belong to the builder and span those scopes. Building goes on past many bad
 * entries to collect more errors, but a scope with an error yields no objects.
 */
#include "engine/resources/template_builder.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_asset.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"

namespace engine {

std::unique_ptr<GameObject> TemplateBuilder::BuildTemplate(const Template& templ) {
    Scope scope;
    scope.ctx.file = templ.SourceFile().empty() ? "<template>" : templ.SourceFile();
    scope.ctx.strictKeys = true;
    Scope* s = &scope;
    // Paths are looked up from this template's own root, and an empty path means the root itself.
    // The root is set only after the tree is built, so lookups have to wait for Finish.
    scope.ctx.resolveObject = [s](const std::string& path) -> GameObject* {
        if (!s->root) return nullptr;
        return path.empty() ? s->root : s->root->Find(path);
    };
    // The path stays on the stack only while this tree is being built, so the same template may
    // appear twice side by side but not inside itself.
    templateStack.push_back(templ.GetPath());
    std::string defaultName = templ.GetName().empty() ? "GameObject" : templ.GetName();
    std::unique_ptr<GameObject> root = BuildObject(templ.Data(), scope, "", defaultName);
    templateStack.pop_back();
    scope.root = root.get();
    Finish(scope);
    // Checked after Finish, because a fixup can still record an error.
    return scope.ctx.Ok() ? std::move(root) : nullptr;
}

std::vector<std::unique_ptr<GameObject>> TemplateBuilder::BuildScene(const SceneAsset& scene) {
    Scope scope;
    scope.ctx.file = scene.SourceFile().empty() ? "<scene>" : scene.SourceFile();
    scope.ctx.strictKeys = true;
    std::vector<std::unique_ptr<GameObject>> roots;
    // The first path segment picks a root by name and the rest is searched below it: "Base/Wall"
    // looks for "Wall" under the root "Base". Among roots of the same name, the first in file
    // order is used.
    scope.ctx.resolveObject = [&roots](const std::string& path) -> GameObject* {
        size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        for (auto& r : roots)
            if (r->name == head)
                return slash == std::string::npos ? r.get() : r->Find(path.substr(slash + 1));
        return nullptr;
    };
    const Json& objects = scene.Objects();
    for (size_t i = 0; i < objects.size(); ++i)
        if (auto root = BuildObject(objects[i], scope, "", "GameObject")) roots.push_back(std::move(root));
    Finish(scope);
    // One bad object empties the whole result. A scene with no objects gives an empty result too,
    // so callers tell the two apart with Ok().
    if (!scope.ctx.Ok()) roots.clear();
    return roots;
}

void TemplateBuilder::Finish(Scope& scope) {
    // A failed object was dropped, and fixups may point into its components: resolve only trees
    // that were built whole.
    if (scope.ctx.Ok())
        for (size_t i = 0; i < scope.ctx.fixups.size(); ++i) scope.ctx.fixups[i]();
    scope.ctx.fixups.clear();
    // A nested template finishes before the file that includes it, so the first file kept is the
    // innermost one that failed, and its lines come first in the list.
    if (!scope.ctx.Ok() && firstErrorFile.empty()) firstErrorFile = scope.ctx.file;
    errors.insert(errors.end(), scope.ctx.Errors().begin(), scope.ctx.Errors().end());
}

std::unique_ptr<GameObject> TemplateBuilder::BuildObject(const Json& d, Scope& scope,
                                                         const std::string& parentPath,
                                                         const std::string& defaultName) {
    ReadContext& ctx = scope.ctx;
    ctx.field.clear();
    if (!d.is_object()) {
        // The entry has no name yet, so the message can only point at its parent.
        ctx.objectPath = parentPath;
        ctx.Fail("expected an object description");
        return nullptr;
    }
    std::string name = defaultName;
    bool isInstance = false;
    std::unique_ptr<GameObject> object;

    // The name comes first, so that every message about this object names it by its final path.
    auto nameKey = d.find("name");
    auto templateKey = d.find("template");
    std::shared_ptr<Template> nested;
    std::string templateError;
    if (templateKey != d.end() && templateKey->is_string()) {
        // Loaded before the name is settled, because the template may supply it. The quiet form
        // keeps the problem in templateError, which is reported below once the object's path is
        // known.
        nested = std::dynamic_pointer_cast<Template>(Resources::TryLoadAsset(
            templateKey->get<std::string>(), Resources::Query<Template>(), templateError));
        if (nested) {
            // Without a "name" of its own, an instance takes the name in the template's data, then
            // the template asset's name, then the default.
            auto nestedName = nested->Data().find("name");
            name = nestedName != nested->Data().end() && nestedName->is_string()
                       ? nestedName->get<std::string>()
                   : nested->GetName().empty() ? name
                                               : nested->GetName();
        }
    }
    if (nameKey != d.end()) {
        // A bad "name" is reported under the fallback name: "name": 5 on a plain child of "Base"
        // is shown as "Base/GameObject".
        ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
        ctx.field = "name";
        if (nameKey->is_string())
            name = nameKey->get<std::string>();
        else
            ctx.Fail("expected a string");
    }
    ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    if (templateKey != d.end()) {
        isInstance = true;
        ctx.field = "template";
        if (!templateKey->is_string()) {
            ctx.Fail("expected a template path");
            return nullptr;
        }
        std::string path = templateKey->get<std::string>();
        if (!nested) {
            ctx.Fail(templateError);
            return nullptr;
        }
        // If A includes B and B includes A, the stack holds A and B when A turns up again, and the
        // build stops here instead of recursing without end.
        if (std::find(templateStack.begin(), templateStack.end(), nested->GetPath()) != templateStack.end()) {
            ctx.Fail("template '" + path + "' includes itself");
            return nullptr;
        }
        // The nested tree resolves its references in its own scope before this entry's overrides
        // are applied, so its paths are relative to its own root.
        object = BuildTemplate(*nested);
        if (!object) {
            ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
            ctx.field = "template";
            ctx.Fail("template '" + path + "' could not be built");
            return nullptr;
        }
    }
    if (!object) object = GameObject::Create(name);
    // A nested tree arrives with the name its template gave it, so the instance's name is set over
    // it.
    object->name = name;
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    for (auto it = d.begin(); it != d.end(); ++it) {
        const std::string& key = it.key();
        if (key == "name" || key == "template" || key.starts_with("$")) continue;
        ReadObjectKey(*object, key, it.value(), scope, path, isInstance);
    }
    ctx.objectPath = path;
    ctx.field.clear();
    return object;
}

void TemplateBuilder::ReadObjectKey(GameObject& object, const std::string& key, const Json& value,
                                    Scope& scope, const std::string& path, bool isInstance) {
    ReadContext& ctx = scope.ctx;
    ctx.objectPath = path;
    ctx.field = key;
    if (key == "tag") {
        Codec<std::string>::Read(value, object.tag, ctx);
    } else if (key == "active") {
        // The flag sits behind a getter and a setter, so it is read through a local that starts at
        // the current value.
        bool active = object.IsActiveSelf();
        Codec<bool>::Read(value, active, ctx);
        object.SetActive(active);
    } else if (key == "position") {
        Codec<Vector2>::Read(value, object.transform.localPosition, ctx);
    } else if (key == "rotation") {
        Codec<float>::Read(value, object.transform.localRotation, ctx);
    } else if (key == "scale") {
        Codec<Vector2>::Read(value, object.transform.localScale, ctx);
    } else if (key == "components") {
        if (!value.is_array()) return ctx.Fail("expected an array of components");
        ReadComponents(object, value, scope, isInstance);
    } else if (key == "children") {
        if (!value.is_array()) return ctx.Fail("expected an array of objects");
        // In an instance these children are added to the ones the template brought; they are not
        // matched by name. A child that fails is skipped so its siblings are still checked, and
        // its recorded error fails the whole scope.
        for (const Json& child : value) {
            std::unique_ptr<GameObject> built = BuildObject(child, scope, path, "GameObject");
            if (built) object.AddChild(std::move(built));
        }
    } else {
        ctx.Fail("no such field");
    }
    // Building children moved the shared context to their paths, so it is pointed back at this
    // object.
    ctx.objectPath = path;
    ctx.field.clear();
}

void TemplateBuilder::ReadComponents(GameObject& object, const Json& list, Scope& scope, bool isInstance) {
    ReadContext& ctx = scope.ctx;
    std::vector<std::string> seenTypes;  // types named so far, to pair the n-th entry with the n-th component
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        ctx.field = "components[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            ctx.Fail("expected {\"type\": \"Name\", ...fields}");
            continue;
        }
        auto typeKey = c.find("type");
        if (typeKey == c.end() || !typeKey->is_string()) {
            ctx.Fail("expected a \"type\" naming a component type");
            continue;
        }
        std::string type = typeKey->get<std::string>();
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) {
            ctx.field = "type";
            ctx.Fail("unknown component type '" + type + "'");
            continue;
        }

        // In an instance of a template, an entry changes the template's component of that type
        // (the second entry of a type the second one); a type it lacks is added.
        Component* target = nullptr;
        std::unique_ptr<Component> made;
        if (isInstance) {
            // Counts the earlier entries of this type. For a second entry wanted is 1: the first
            // matching component compares 0 and raises n to 1, the second compares 1 and is taken.
            // Components of other types never reach n++.
            size_t wanted = size_t(std::count(seenTypes.begin(), seenTypes.end(), type));
            size_t n = 0;
            for (auto& existing : object.Components())
                if (ComponentRegistry::NameOf(*existing) == type && n++ == wanted) {
                    target = existing.get();
                    break;
                }
        }
        // Recorded for added components as well, since they join the object and are counted by
        // later searches. Entries rejected above are not recorded.
        seenTypes.push_back(type);
        if (!target) {
            // Until it is added to the object, made owns the new component; target only borrows
            // it, as it does an existing one.
            made = entry->make();
            target = made.get();
        }
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || key.starts_with("$")) continue;
            ctx.field = key;
            if (key == "enabled") {
                bool enabled = target->IsEnabled();
                Codec<bool>::Read(it.value(), enabled, ctx);
                target->SetEnabled(enabled);
                continue;
            }
            const FieldInfo* info = nullptr;
            for (const FieldInfo& f : *entry->fields)
                if (f.name == key) {
                    info = &f;
                    break;
                }
            if (!info) {
                ctx.Fail("no such field in " + type);
                continue;
            }
            // Field readers get the address that the entry's self function returns, if it has one,
            // and otherwise the component pointer.
            info->read(entry->self ? entry->self(target) : target, it.value(), ctx);
        }
        // Added only after its fields are read; a component found in the template is already owned
        // by the object.
        if (made) object.AddComponent(std::move(made));
    }
    ctx.field.clear();
}

}  // namespace engine
