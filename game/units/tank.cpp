/*
 * Registers the tank card as an asset and supplies its field list and its copies to code that
 * holds a plain Unit.
 */
#include "game/units/tank.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"

namespace game {

REGISTER_ASSET(Tank);

void Tank::Describe(engine::TypeDescriptor<Tank>& d) {
    d.Base<WarUnit>();
    d.Field("hull", &Tank::hull);
    d.Field("turret", &Tank::turret);
}

// The clone points to the same hull and turret sprites.
std::shared_ptr<Unit> Tank::Clone() const { return std::shared_ptr<Tank>(new Tank(*this)); }
std::shared_ptr<Unit> Tank::CreateEmpty() const { return std::make_shared<Tank>(); }
const std::vector<engine::FieldInfo>& Tank::Fields() const { return engine::FieldsOf<Tank>(); }

}  // namespace game
