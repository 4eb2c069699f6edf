#pragma once

#include <memory>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

/// A copy of a template in the running world, under parent (or as a scene root); none when
/// there is no template, no world, or the copy fails.
engine::GameObject* SpawnTemplate(const std::shared_ptr<engine::Template>& templ, engine::GameObject* parent);

}  // namespace game
