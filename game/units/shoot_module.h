#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/runtime/coroutiner.h"

namespace engine {
class AudioClip;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class AbstractPoolDict;

/// The weapon of a body: a plain object that, each time the body fires, takes projectiles from
/// the object pool at its fire point(s), gives them the owner's id, damage and team, keeps them
/// off their own shooter and plays the firing sound. The body decides when it may fire.
class ShootModule {
public:
    /// Volume of every firing sound.
    static constexpr float ShotVolume = 0.45f;
    /// Finds a firing sound by its field name in the sounds container ("ShootTankDefault"). Empty
    /// by default: the sounds container asset is then asked (once per process). Tests and tools
    /// may set it; a missing clip still takes a silent "Sound" entry.
    static std::function<std::shared_ptr<engine::AudioClip>(const std::string& name)> SoundSource;
    /// The clip of a firing sound, through SoundSource or the sounds container.
    static std::shared_ptr<engine::AudioClip> FindSound(std::string_view name);
    /// Loads the firing sounds now (unless SoundSource stands in), so the first shot of a battle
    /// does not stall its frame reading them.
    static void PreloadSounds();

    ShootModule();
    virtual ~ShootModule();

    /// ID of the owning body; becomes the projectiles' owner.
    int ID = 0;
    /// Damage given to each projectile.
    float damage = 0.0f;
    int TeamNumber = 0;
    /// The owner's colliders; every projectile ignores the first.
    std::vector<engine::Ref<engine::Collider2D>> colliders;

    /// The pool names of the module (the tank set).
    const AbstractPoolDict& Dictionary() const { return *dictionary; }

    /// Fires once.
    virtual void Shoot() = 0;

protected:
    /// One projectile from the pool at the fire point, turned by extra degrees, made to ignore
    /// the shooter. None when the fire point is gone or the pool has no such entry.
    engine::GameObject* ShootOne(const engine::GameObject* firepoint, const std::string& poolName,
                                 float extraDegrees = 0.0f);
    /// The firing sound at the fire point.
    void PlayShotSound(const engine::GameObject* firepoint, std::string_view soundName);

    std::shared_ptr<AbstractPoolDict> dictionary;
};

}  // namespace game
