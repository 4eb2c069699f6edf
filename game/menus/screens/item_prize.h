#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IPrizeable;
class Unit;

/// One prize of an opened chest on screen: a unit card with the unit's picture and rarity, or
/// coins or gems with their amount.
class ItemPrize : public engine::Component {
public:
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> amount;
    /// Where the unit's picture (or the coin or gem) goes.
    engine::Ref<engine::Image> UnitObjPlace;
    /// The turret or gun drawn over a unit's picture.
    engine::Ref<engine::Image> UnitObjTop;
    engine::Ref<engine::Image> Background;
    std::shared_ptr<IPrizeable> Prize;

    void Render();
    /// The card background of the unit's rarity.
    void PaintCard(const Unit& unit);

    void Start() override { Render(); }
    const char* TypeName() const override { return "ItemPrize"; }
    static void Describe(engine::TypeDescriptor<ItemPrize>& d);
};

}  // namespace game
