#include "game/units/shoot_module.h"

#include "engine/scene/game_object.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"

namespace game {

std::function<std::shared_ptr<engine::AudioClip>(const std::string& name)> ShootModule::SoundSource;

ShootModule::ShootModule() : dictionary(std::make_shared<TankPoolDict>()) {}
ShootModule::~ShootModule() = default;

engine::GameObject* ShootModule::ShootOne(const engine::GameObject* firepoint, const std::string& poolName,
                                          float extraDegrees) {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool || !firepoint) return nullptr;
    engine::GameObject* shot = pool->SpawnBullet(firepoint->transform.GetPosition(),
                                                 firepoint->transform.GetRotation() + extraDegrees, ID, damage,
                                                 TeamNumber, poolName);
    if (!shot) return nullptr;  // no such pool: the shot is lost
    if (auto* bullet = shot->GetComponent<BulletPoolable>())
        if (!colliders.empty()) bullet->IgnoreShooter(colliders.front().Get());
    return shot;
}

void ShootModule::PlayShotSound(const engine::GameObject* firepoint, const std::string& soundName) {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool || !firepoint) return;
    std::shared_ptr<engine::AudioClip> clip = SoundSource ? SoundSource(soundName) : nullptr;
    pool->PlaySound(std::move(clip), firepoint->transform.GetPosition(), ShotVolume, ControllerPool::Sound);
}

}  // namespace game
