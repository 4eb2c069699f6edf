#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Unit;
class UnitFactory;

/// A unit's card on the selection screens: its picture, name, rarity colour, card level, health
/// and damage.
class UnitCard : public engine::Component {
public:
    std::shared_ptr<Unit> unitData;
    /// The kind's default factory, kept for the card's still unit.
    std::shared_ptr<UnitFactory> factory;
    engine::Ref<engine::Image> picture;
    /// The turret or gun drawn over the picture (none for ships).
    engine::Ref<engine::Image> pictureTop;
    engine::Ref<engine::Image> rarityStripe;
    engine::Ref<engine::Text> unitName;
    engine::Ref<engine::Text> rarity;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> health;
    engine::Ref<engine::Text> damage;
    /// The upgrade part (copies collected, price), hidden on selection screens.
    engine::Ref<engine::GameObject> upgradeInfo;

    void SetData(std::shared_ptr<Unit> unit, std::shared_ptr<UnitFactory> unitFactory);
    /// Fills the card from its unit.
    void Init();
    void HideUpgradeInfo();

    const char* TypeName() const override { return "UnitCard"; }
    static void Describe(engine::TypeDescriptor<UnitCard>& d);
};

}  // namespace game
