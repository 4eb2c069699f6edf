#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Template;

/// Copies a template into the world, under parent or as a scene root, at the template's own
/// position. The whole tree is built detached first (components made by type name, fields read
/// strictly, nested templates with their overrides, {"ref": ...} resolved inside the copy), then
/// adopted: Awake and OnEnable run inside this call, Start before the copy's first frame.
/// A broken template creates nothing, logs and records an error line naming the file, the object
/// path and the field, and answers nullptr.
GameObject* Instantiate(const Template& templ, GameObject* parent = nullptr);
/// The same, placed at a world position and rotation (degrees).
GameObject* Instantiate(const Template& templ, GameObject* parent, Vector2 position, float rotation);
GameObject* Instantiate(const std::shared_ptr<Template>& templ, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& templ, GameObject* parent, Vector2 position,
                        float rotation);

/// The template's tree, built but detached (no component calls until Engine::Adopt); nullptr with
/// the errors logged and recorded when it is broken. Pools and checks use it.
std::unique_ptr<GameObject> BuildDetached(const Template& templ);
/// The same, quiet: the error lines go to errors instead of the log.
std::unique_ptr<GameObject> BuildDetached(const Template& templ, std::vector<std::string>& errors);

}  // namespace engine
