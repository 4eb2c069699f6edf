#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/scriptable_singleton.h"

namespace engine {
class AudioClip;
}

namespace game {

/// The sound clips reached by type: weapons, explosions, breaking glass and interface sounds.
class SoundsContainer : public ScriptableSingleton<SoundsContainer> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    Clip ShootTankDefault;
    Clip ShootTankMachineGun;
    Clip ShootTankExplosive;
    Clip ShootSoldierMachineGun;
    Clip ShootSoldierAssaultRifle;
    Clip ShootSoldierSniperRifle;
    Clip ShootTankShotgun;
    Clip ShootShipDefault;
    Clip shellExplosion;
    /// For exploding obstacles.
    Clip barrelExplosion;
    Clip glassBreak1;
    Clip glassBreak2;
    Clip glassBreak3;
    Clip PrizeGet;
    Clip CoinsDrop;
    Clip CardUpgrade;
    Clip Success;

    static void Describe(engine::TypeDescriptor<SoundsContainer>& d);
};

}  // namespace game
