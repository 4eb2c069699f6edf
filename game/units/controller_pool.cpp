/*
 * Keeps disabled copies of short-lived objects in one queue per name and lends them out. The
 * sources map knows how to make a name's copies, and AllPools holds those waiting. Awake, AddPool
 * and GrowTo fill the queues through MakeCopy; Spawn, SpawnBullet and PlaySound take a copy
 * through TakeOut, write its data and only then call OnSpawn. Return files the copy under the
 * poolTag written at that hand-out. The inPool flag tells on which side a Poolable is and must
 * change together with its place in the queue.
 */
#include "game/units/controller_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/units/bullet_poolable.h"
#include "game/units/poolable.h"
#include "game/units/sound_poolable.h"

namespace game {

ControllerPool* ControllerPool::Instance = nullptr;

const std::vector<std::string>& ControllerPool::RequiredPoolNames() {
    static const std::vector<std::string> names = {
        BulletDefault, BulletShotgun, BulletExplosive, BulletAutomatic, BulletSniper, Explosion, Smoke, Hit,
        PopupDamage,   Sound};
    return names;
}

void ControllerPool::Awake() {
    // The latest pool wins: a battle scene brings its own.
    Instance = this;
    AllPools.clear();
    for (const Pool& record : PoolsList) {
        // The sources map doubles as the set of names already taken.
        if (sources.count(record.tag)) {
            engine::Debug::LogError(engine::Debug::Format("ControllerPool: pool name '", record.tag,
                                                          "' is used twice; the first record is kept"));
            continue;
        }
        sources[record.tag] = Source{record.templateObject, nullptr};
        // Indexing creates the empty queue, so a name with a Count of 0 is still known to TakeOut,
        // which then makes its copies on demand.
        AllPools[record.tag];
        int count = record.Count;
        if (count > MaxAuthoredCount) {
            // An authored count in the millions would hold the scene's start for minutes and take
            // the memory with it; the queue grows on demand past what is made here anyway.
            engine::Debug::LogError(engine::Debug::Format(
                "ControllerPool on '", gameObject()->Path(), "': pool '", record.tag, "' asks for ", count,
                " copies; made ", MaxAuthoredCount, ", the most one pool makes when it starts"));
            count = MaxAuthoredCount;
        }
        Fill(record.tag, count);
    }
}

void ControllerPool::OnDestroy() {
    // A newer pool may have taken over Instance already; destroying the older one must not clear
    // it.
    if (Instance == this) Instance = nullptr;
    // Objects waiting in the queues are the pool's; the ones still out go away by themselves.
    if (auto* world = engine::Engine::Current())
        for (auto& [tag, queue] : AllPools)
            queue.ForEach([world](engine::Ref<engine::GameObject>& ref) {
                if (engine::GameObject* o = ref.Get(); o && !o->IsDestroying()) world->Destroy(o);
            });
    AllPools.clear();
}

void ControllerPool::AddPool(const std::string& tag, Maker make, int count) {
    // Adding a name again replaces its source and restarts its made count at 0, while copies
    // already queued stay and count more join them.
    sources[tag] = Source{nullptr, std::move(make)};
    AllPools[tag];
    Fill(tag, count);
}

void ControllerPool::Fill(const std::string& tag, int count) {
    auto& queue = AllPools[tag];
    // A zero or negative count makes nothing, which GrowTo relies on.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = MakeCopy(tag);
        // Stops at the first copy that cannot be made instead of retrying the same source.
        if (!copy) break;
        // These copies never pass through Return, so the flag is set here; otherwise Return could
        // queue one a second time.
        if (auto* p = copy->GetComponent<Poolable>()) p->inPool = true;
        queue.push_back(copy);
    }
}

int ControllerPool::MadeCount(const std::string& tag) const {
    auto it = sources.find(tag);
    // Counts copies ever made, whether waiting, out or since destroyed.
    return it == sources.end() ? 0 : it->second.made;
}

void ControllerPool::GrowTo(const std::string& tag, int copies) {
    if (!sources.count(tag)) return;
    // The target covers copies out as well as waiting: with 30 made, asking for 40 adds 10, and
    // asking for 20 gives -10 and adds none. No request takes the total above MaxAuthoredCount.
    Fill(tag, std::min(copies, MaxAuthoredCount) - MadeCount(tag));
    // A broadside's balls keep passing through each other after they come back, so a copy can
    // come to ignore every other copy of its pool (and its shooter): room for that now.
    const size_t room = size_t(MadeCount(tag)) + 1;
    AllPools[tag].ForEach([room](engine::Ref<engine::GameObject>& ref) {
        if (engine::GameObject* o = ref.Get())
            for (auto* collider : o->GetComponentsInChildren<engine::Collider2D>(true))
                collider->ReserveIgnored(room);
    });
}

engine::GameObject* ControllerPool::MakeCopy(const std::string& tag) {
    auto it = sources.find(tag);
    engine::Engine* world = engine::Engine::Current();
    if (it == sources.end() || !world) return nullptr;
    std::unique_ptr<engine::GameObject> tree;
    // A maker takes precedence over a template; a source with neither yields no copy.
    if (it->second.make)
        tree = it->second.make();
    else if (it->second.templ)
        tree = engine::BuildDetached(*it->second.templ);
    if (!tree) return nullptr;
    // Copies wait disabled: they come alive (Awake) when first handed out.
    tree->SetActive(false);
    // Their effects make their room now rather than at that first time out.
    for (auto* effect : tree->GetComponentsInChildren<engine::ParticleSystem>(true))
        effect->ReserveParticles();
    // Both counters rise only once a tree exists, so failed attempts are not counted.
    ++created;
    ++it->second.made;
    // Ownership passes to the world here; the pool keeps only references, which is why TakeOut has
    // to check each one.
    return world->Adopt(std::move(tree));
}

engine::GameObject* ControllerPool::TakeOut(const std::string& tag, engine::Vector2 position, float rotation,
                                            bool rotate) {
    auto it = AllPools.find(tag);
    if (it == AllPools.end()) return nullptr;
    auto& queue = it->second;
    engine::GameObject* object = nullptr;
    // Drops entries whose object is gone or being destroyed until a usable one turns up. With two
    // dead entries before a live one, the third is handed out and the queue is three shorter.
    while (!queue.empty() && !object) {
        object = queue.front().Get();
        queue.pop_front();
        if (object && object->IsDestroying()) object = nullptr;
    }
    // Nothing usable was waiting, so the pool grows by one copy, which joins the queue only when
    // it is returned.
    if (!object) object = MakeCopy(tag);
    if (!object) return nullptr;
    // Cleared before enabling, so that code run by SetActive already sees the object as out;
    // Return ignores one still flagged as in the pool.
    if (auto* p = object->GetComponent<Poolable>()) p->inPool = false;
    // Enabled first, then placed: a copy coming alive for the first time resets its own rotation.
    object->SetActive(true);
    object->transform.SetPosition(position);
    if (rotate) object->transform.SetRotation(rotation);
    return object;
}

engine::GameObject* ControllerPool::Spawn(const std::string& tag, engine::Vector2 position, float rotation,
                                          int id) {
    engine::GameObject* object = TakeOut(tag, position, rotation, true);
    if (!object) return nullptr;
    // An object without a Poolable is still handed out, but it gets no tag and cannot come back
    // through Return.
    if (auto* p = object->GetComponent<Poolable>()) {
        p->ownerID = id;
        p->poolTag = tag;
        p->OnSpawn();
    }
    return object;
}

engine::GameObject* ControllerPool::SpawnBullet(engine::Vector2 position, float rotation, int id,
                                                float damage, int TeamNumber, const std::string& tag) {
    engine::GameObject* object = TakeOut(tag, position, rotation, true);
    if (!object) return nullptr;
    if (auto* b = object->GetComponent<BulletPoolable>()) {
        // Must precede OnSpawn, which varies this value; a reused copy still holds the varied
        // damage of its last flight.
        b->damage = damage;
        b->ownerID = id;
        b->TeamNumber = TeamNumber;
        b->poolTag = tag;
        b->OnSpawn();
    } else if (auto* p = object->GetComponent<Poolable>()) {
        // A copy of another Poolable kind is launched too, but damage and TeamNumber are dropped.
        p->ownerID = id;
        p->poolTag = tag;
        p->OnSpawn();
    }
    return object;
}

engine::GameObject* ControllerPool::PlaySound(std::shared_ptr<engine::AudioClip> sound,
                                              engine::Vector2 position, float volume,
                                              const std::string& tag) {
    // With rotate false the 0.0f is not applied and the copy keeps the rotation it has.
    engine::GameObject* object = TakeOut(tag, position, 0.0f, false);
    if (!object) return nullptr;
    if (auto* s = object->GetComponent<SoundPoolable>()) {
        s->poolTag = tag;
        // Clip and volume go in before OnSpawn, so it never runs with those of the copy's last
        // use.
        s->SetSound(std::move(sound));
        s->SetVolume(volume);
        s->OnSpawn();
    } else if (auto* p = object->GetComponent<Poolable>()) {
        p->poolTag = tag;
        p->OnSpawn();
    }
    return object;
}

void ControllerPool::Return(Poolable* p) {
    // Refusing a copy that is already in keeps it from being queued twice and then lent to two
    // users at once.
    if (!p || p->inPool || !p->gameObject()) return;
    engine::GameObject* object = p->gameObject();
    if (object->IsDestroying()) return;
    p->inPool = true;
    // Joins the back while TakeOut takes from the front, so the copy that has waited longest is
    // reused first.
    AllPools[p->poolTag].push_back(object);
    // Disabling ends the object's routines, so an early return cancels its timed one.
    object->SetActive(false);
}

const ControllerPool::Pool* ControllerPool::GetPoolWithTag(const std::string& tag) const {
    // Searches the authored records only, so a pool from AddPool is not found here although
    // HasPool reports it.
    for (const Pool& record : PoolsList)
        if (record.tag == tag) return &record;
    return nullptr;
}

size_t ControllerPool::QueuedCount(const std::string& tag) const {
    // Uses find because indexing would create a queue for an unknown name. The size includes
    // entries whose object is gone, until TakeOut drops them.
    auto it = AllPools.find(tag);
    return it == AllPools.end() ? 0 : it->second.size();
}

void ControllerPool::Pool::Describe(engine::TypeDescriptor<Pool>& d) {
    d.Field("tag", &Pool::tag);
    d.Field("templateObject", &Pool::templateObject);
    d.Field("Count", &Pool::Count);
}

void ControllerPool::Describe(engine::TypeDescriptor<ControllerPool>& d) {
    // Only the authored records are described; the queues and sources are built from them at run
    // time.
    d.Field("PoolsList", &ControllerPool::PoolsList);
}

REGISTER_COMPONENT(ControllerPool);

}  // namespace game
