/*
 * Gives the reflection layer a name for each sound clip and registers the class as an asset type,
 * so that its single instance can be looked up by type through the singleton base.
 */
#include "game/runtime/sounds_container.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/audio_clip.h"

namespace game {

void SoundsContainer::Describe(engine::TypeDescriptor<SoundsContainer>& d) {
    using S = SoundsContainer;
    // Each string repeats its member's name exactly. Renaming a member alone leaves the described
    // name as it was, while changing the string alters the name reflection uses.
    d.Field("ShootTankDefault", &S::ShootTankDefault);
    d.Field("ShootTankMachineGun", &S::ShootTankMachineGun);
    d.Field("ShootTankExplosive", &S::ShootTankExplosive);
    d.Field("ShootSoldierMachineGun", &S::ShootSoldierMachineGun);
    d.Field("ShootSoldierAssaultRifle", &S::ShootSoldierAssaultRifle);
    d.Field("ShootSoldierSniperRifle", &S::ShootSoldierSniperRifle);
    d.Field("ShootTankShotgun", &S::ShootTankShotgun);
    d.Field("ShootShipDefault", &S::ShootShipDefault);
    d.Field("shellExplosion", &S::shellExplosion);
    d.Field("barrelExplosion", &S::barrelExplosion);
    // The three glass clips are separate fields, not a list, so a fourth would need a new member
    // and line.
    d.Field("glassBreak1", &S::glassBreak1);
    d.Field("glassBreak2", &S::glassBreak2);
    d.Field("glassBreak3", &S::glassBreak3);
    d.Field("PrizeGet", &S::PrizeGet);
    d.Field("CoinsDrop", &S::CoinsDrop);
    d.Field("CardUpgrade", &S::CardUpgrade);
    d.Field("Success", &S::Success);
}
REGISTER_ASSET(SoundsContainer);

}  // namespace game
