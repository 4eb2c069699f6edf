/*
 * Shared base of the weapons: takes a bullet from the controller pool, hands it the owner's id,
 * damage and team, and plays the firing sound at the fire point. Derived classes decide in Shoot
 * how often to call ShootOne and PlayShotSound. Sounds are looked up by name, through SoundSource
 * if one is set and otherwise in a container found once and remembered for the whole process.
 */
#include "game/units/shoot_module.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/runtime/sounds_container.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"

namespace game {

std::function<std::shared_ptr<engine::AudioClip>(const std::string& name)> ShootModule::SoundSource;

namespace {
SoundsContainer* Sounds() {
    // Asked once: a missing container is reported once, not on every shot.
    static SoundsContainer* sounds = SoundsContainer::Instance();
    return sounds;
}
}  // namespace

void ShootModule::PreloadSounds() {
    // With a SoundSource set the container would never be asked, so it is not loaded.
    if (!SoundSource) Sounds();
}

std::shared_ptr<engine::AudioClip> ShootModule::FindSound(std::string_view name) {
    // A SoundSource has the final word: if it returns null, the container is not tried.
    if (SoundSource) return SoundSource(std::string(name));
    SoundsContainer* sounds = Sounds();
    if (!sounds) return nullptr;
    // Pairs each sound name with the container member holding its clip, so a new firing sound
    // needs a row here. An unknown name gives null.
    static const std::pair<const char*, SoundsContainer::Clip SoundsContainer::*> fields[] = {
        {"ShootTankDefault", &SoundsContainer::ShootTankDefault},
        {"ShootTankMachineGun", &SoundsContainer::ShootTankMachineGun},
        {"ShootTankExplosive", &SoundsContainer::ShootTankExplosive},
        {"ShootSoldierMachineGun", &SoundsContainer::ShootSoldierMachineGun},
        {"ShootSoldierAssaultRifle", &SoundsContainer::ShootSoldierAssaultRifle},
        {"ShootSoldierSniperRifle", &SoundsContainer::ShootSoldierSniperRifle},
        {"ShootTankShotgun", &SoundsContainer::ShootTankShotgun},
        {"ShootShipDefault", &SoundsContainer::ShootShipDefault},
    };
    for (auto& [field, member] : fields)
        if (name == field) return sounds->*member;
    return nullptr;
}

ShootModule::ShootModule() : dictionary(std::make_shared<TankPoolDict>()) {}
ShootModule::~ShootModule() = default;

engine::GameObject* ShootModule::ShootOne(const engine::GameObject* firepoint, const std::string& poolName,
                                          float extraDegrees) {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool || !firepoint) return nullptr;
    // The extra degrees are added to the fire point's rotation, so a barrel at 90 with -15 fires
    // at 75.
    engine::GameObject* shot = pool->SpawnBullet(firepoint->transform.GetPosition(),
                                                 firepoint->transform.GetRotation() + extraDegrees, ID,
                                                 damage, TeamNumber, poolName);
    if (!shot) return nullptr;  // no such pool: the shot is lost
    // Pooled objects without a bullet component, or owners without colliders, skip this step and
    // the shot still flies.
    if (auto* bullet = shot->GetComponent<BulletPoolable>())
        if (!colliders.empty()) bullet->IgnoreShooter(colliders.front().Get());
    return shot;
}

void ShootModule::PlayShotSound(const engine::GameObject* firepoint, std::string_view soundName) {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool || !firepoint) return;
    std::shared_ptr<engine::AudioClip> clip = FindSound(soundName);
    pool->PlaySound(std::move(clip), firepoint->transform.GetPosition(), ShotVolume, ControllerPool::Sound);
}

}  // namespace game
