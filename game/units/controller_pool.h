#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ring_queue.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class Poolable;

/// The object pool of a battle scene: ready-made, disabled copies of every short-lived object,
/// one queue per pool name. Objects are handed out placed and enabled and come back when done,
/// so nothing is created per shot; an empty queue grows the pool by one copy.
class ControllerPool : public engine::Component {
public:
    /// One authored pool: its name, the template of its objects (carrying a Poolable) and how
    /// many copies are made when the pool starts.
    struct Pool {
        std::string tag;
        std::shared_ptr<engine::Template> templateObject;
        int Count = 0;
        static void Describe(engine::TypeDescriptor<Pool>& d);
    };
    /// Makes one detached object tree for a pool built in code (tests, tools).
    using Maker = std::function<std::unique_ptr<engine::GameObject>()>;

    /// The latest created pool; none once it is destroyed.
    static ControllerPool* Instance;

    static constexpr const char* BulletDefault = "Bullet";
    static constexpr const char* BulletExplosive = "BulletExplosive";
    static constexpr const char* BulletAutomatic = "BulletAutomatic";
    static constexpr const char* BulletShotgun = "BulletShotgun";
    /// The remaining names every battle scene's pool list holds.
    static constexpr const char* BulletSniper = "BulletSniper";
    static constexpr const char* Explosion = "Explosion";
    static constexpr const char* Smoke = "Smoke";
    static constexpr const char* Hit = "Hit";
    static constexpr const char* PopupDamage = "PopupDamage";
    static constexpr const char* Sound = "Sound";
    /// Every name above, in the order of the pool table.
    static const std::vector<std::string>& RequiredPoolNames();
    /// The most copies one authored pool makes when the pool starts (the shipped ones ask for 50
    /// at most); a larger count is logged and held to this.
    static constexpr int MaxAuthoredCount = 1000;

    /// The authored pool records.
    std::vector<Pool> PoolsList;
    /// The disabled objects waiting to be handed out, by pool name.
    std::map<std::string, engine::RingQueue<engine::Ref<engine::GameObject>>> AllPools;

    /// Adds a pool built in code and fills it with count copies now.
    void AddPool(const std::string& tag, Maker make, int count);

    /// Takes an object out: placed, enabled, its owner id and pool name set, then OnSpawn.
    /// None when there is no pool of that name.
    engine::GameObject* Spawn(const std::string& tag, engine::Vector2 position, float rotation, int id);
    /// Takes a projectile out with the shooter's id, damage and team, and launches it.
    engine::GameObject* SpawnBullet(engine::Vector2 position, float rotation, int id, float damage,
                                    int TeamNumber, const std::string& tag);
    /// Takes a sound player out at position and starts the sound ("Sound" is the pool callers pass).
    engine::GameObject* PlaySound(std::shared_ptr<engine::AudioClip> sound, engine::Vector2 position,
                                  float volume, const std::string& tag);
    /// Takes an object back: queued under its pool name, then disabled.
    void Return(Poolable* p);
    /// The first authored record with that name, or none.
    const Pool* GetPoolWithTag(const std::string& tag) const;

    /// Whether a pool of that name exists (authored or added in code).
    bool HasPool(const std::string& tag) const { return sources.count(tag) != 0; }
    /// Objects waiting in a queue (0 for an unknown name).
    size_t QueuedCount(const std::string& tag) const;
    /// Copies made since the pool started, over all names.
    size_t CreatedCount() const { return created; }
    /// Copies made of one name since the pool started (0 for an unknown name).
    int MadeCount(const std::string& tag) const;
    /// Makes copies of a name ahead of need, so a fight that reaches that many out at once
    /// builds none mid-frame; the copies waiting also make room to pass through every other
    /// copy of their pool.
    void GrowTo(const std::string& tag, int copies);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ControllerPool"; }
    static void Describe(engine::TypeDescriptor<ControllerPool>& d);

private:
    struct Source {
        std::shared_ptr<engine::Template> templ;
        Maker make;
        int made = 0;
    };
    engine::GameObject* MakeCopy(const std::string& tag);
    engine::GameObject* TakeOut(const std::string& tag, engine::Vector2 position, float rotation,
                                bool rotate);
    void Fill(const std::string& tag, int count);

    std::map<std::string, Source> sources;
    size_t created = 0;
};

}  // namespace game
