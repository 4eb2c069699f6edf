/*
 * Gives the reflection layer a name for each shared template and sprite and registers the class as
 * an asset type. The header only forward-declares sprites and templates, so their full types are
 * included here.
 */
#include "game/runtime/resources_manager.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"

namespace game {

// A resource added to the class needs its own line here to be known to reflection.
void ResourcesManager::Describe(engine::TypeDescriptor<ResourcesManager>& d) {
    using R = ResourcesManager;
    d.Field("TankPrefab", &R::TankPrefab);
    d.Field("ShipPrefab", &R::ShipPrefab);
    d.Field("SoldierPrefab", &R::SoldierPrefab);
    d.Field("TankPowerDropper", &R::TankPowerDropper);
    d.Field("PowerUpObject", &R::PowerUpObject);
    d.Field("CoinSprite", &R::CoinSprite);
    d.Field("GemSprite", &R::GemSprite);
    d.Field("TankPowerUpSprite", &R::TankPowerUpSprite);
    // The capital L stands in both the string and the member; changing the string changes the name
    // reflection knows.
    d.Field("PLayerOutline", &R::PLayerOutline);
    d.Field("Predictor", &R::Predictor);
    d.Field("bkgCardLocked", &R::bkgCardLocked);
    d.Field("bkgCardCommon", &R::bkgCardCommon);
    d.Field("bkgCardRare", &R::bkgCardRare);
    d.Field("bkgCardEpic", &R::bkgCardEpic);
    d.Field("bkgCardLegendary", &R::bkgCardLegendary);
    d.Field("ribbonBlue", &R::ribbonBlue);
    d.Field("ribbonRed", &R::ribbonRed);
    d.Field("MenuPause", &R::MenuPause);
}
REGISTER_ASSET(ResourcesManager);

}  // namespace game
