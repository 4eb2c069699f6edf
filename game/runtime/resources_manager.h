#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/scriptable_singleton.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace game {

/// The general resources reached by type: unit templates per kind, the power-up carrier,
/// markers, card backgrounds, campaign ribbons and the pause menu.
class ResourcesManager : public ScriptableSingleton<ResourcesManager> {
public:
    std::shared_ptr<engine::Template> TankPrefab;
    std::shared_ptr<engine::Template> ShipPrefab;
    std::shared_ptr<engine::Template> SoldierPrefab;
    /// The power-up carrier sent by the game modes.
    std::shared_ptr<engine::Template> TankPowerDropper;
    /// The power-up the carrier drops.
    std::shared_ptr<engine::Template> PowerUpObject;
    std::shared_ptr<engine::Sprite> CoinSprite;
    std::shared_ptr<engine::Sprite> GemSprite;
    std::shared_ptr<engine::Sprite> TankPowerUpSprite;
    /// The player marker and aim marker of a player view.
    std::shared_ptr<engine::Template> PLayerOutline;
    std::shared_ptr<engine::Template> Predictor;
    std::shared_ptr<engine::Sprite> bkgCardLocked;
    std::shared_ptr<engine::Sprite> bkgCardCommon;
    std::shared_ptr<engine::Sprite> bkgCardRare;
    std::shared_ptr<engine::Sprite> bkgCardEpic;
    std::shared_ptr<engine::Sprite> bkgCardLegendary;
    /// Ribbons of the campaign preview: ordinary and boss level.
    std::shared_ptr<engine::Sprite> ribbonBlue;
    std::shared_ptr<engine::Sprite> ribbonRed;
    std::shared_ptr<engine::Template> MenuPause;

    static void Describe(engine::TypeDescriptor<ResourcesManager>& d);
};

}  // namespace game
