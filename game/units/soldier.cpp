/*
 * Lets code that knows only Unit copy a soldier card, create an empty one and list its fields by
 * name.
 */
#include "game/units/soldier.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"

namespace game {

REGISTER_ASSET(Soldier);

void Soldier::Describe(engine::TypeDescriptor<Soldier>& d) {
    d.Base<WarUnit>();
    d.Field("body", &Soldier::body);
    d.Field("gun", &Soldier::gun);
    d.Field("screw", &Soldier::screw);
}

// Only the shared pointers are copied, so a clone shows the same sprite objects as its source.
std::shared_ptr<Unit> Soldier::Clone() const { return std::shared_ptr<Soldier>(new Soldier(*this)); }
std::shared_ptr<Unit> Soldier::CreateEmpty() const { return std::make_shared<Soldier>(); }
const std::vector<engine::FieldInfo>& Soldier::Fields() const { return engine::FieldsOf<Soldier>(); }

}  // namespace game
