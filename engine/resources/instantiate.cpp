/*
 * Turns templates into object trees and hands them to the current world. The Instantiate overloads
 * end in Place, which builds the tree detached, positions it if asked and then gives it to
 * Engine::Adopt. Building comes first so that a template that yields no tree leaves the world
 * untouched.
 */
#include "engine/resources/instantiate.h"

#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/engine.h"

namespace engine {

std::unique_ptr<GameObject> BuildDetached(const Template& templ, std::vector<std::string>& errors) {
    TemplateBuilder builder;
    auto root = builder.BuildTemplate(templ);
    // Replaces whatever the caller's list held, and leaves it empty when the build had no errors.
    errors = builder.Errors();
    return root;
}

std::unique_ptr<GameObject> BuildDetached(const Template& templ) {
    TemplateBuilder builder;
    auto root = builder.BuildTemplate(templ);
    for (const std::string& line : builder.Errors()) Resources::ReportError(builder.FirstErrorFile(), line);
    return root;
}

std::unique_ptr<GameObject> Template::Build() const { return BuildDetached(*this); }

namespace {
// A null position keeps the template's own position and rotation, and the rotation argument is
// then ignored.
GameObject* Place(const Template& templ, GameObject* parent, const Vector2* position, float rotation) {
    Engine* world = Engine::Current();
    if (!world) {
        Resources::ReportError(templ.SourceFile(),
                               templ.SourceFile() + ": Instantiate: there is no world to put the copy in");
        return nullptr;
    }
    std::unique_ptr<GameObject> root = BuildDetached(templ);
    // BuildDetached has already reported the reasons, so nothing is added here.
    if (!root) return nullptr;
    if (position) {
        // Placed before adoption, so Awake already sees where the copy stands.
        Transform* p = parent ? &parent->transform : nullptr;
        // The caller gives world values but the transform stores local ones: a world rotation of
        // 90 under a parent turned by 30 is stored as 60.
        root->transform.localPosition = p ? p->InverseTransformPoint(*position) : *position;
        root->transform.localRotation = p ? rotation - p->GetRotation() : rotation;
    }
    // Ownership of the tree passes to the world, and the caller gets a plain pointer it must not
    // delete.
    return world->Adopt(std::move(root), parent);
}
}  // namespace

GameObject* Instantiate(const Template& templ, GameObject* parent) {
    return Place(templ, parent, nullptr, 0.0f);
}

GameObject* Instantiate(const Template& templ, GameObject* parent, Vector2 position, float rotation) {
    return Place(templ, parent, &position, rotation);
}

GameObject* Instantiate(const std::shared_ptr<Template>& templ, GameObject* parent) {
    if (!templ) {
        // With no template there is no file to name, so the error is recorded under an empty one.
        Resources::ReportError("", "Instantiate: no template given");
        return nullptr;
    }
    return Instantiate(*templ, parent);
}

GameObject* Instantiate(const std::shared_ptr<Template>& templ, GameObject* parent, Vector2 position,
                        float rotation) {
    if (!templ) {
        Resources::ReportError("", "Instantiate: no template given");
        return nullptr;
    }
    return Instantiate(*templ, parent, position, rotation);
}

}  // namespace engine
