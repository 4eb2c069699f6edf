/*
 * Stores the damage and critical flag given to a popup; its pooling and lifetime come from
 * Poolable.
 */
#include "game/units/popup_damage.h"

#include "engine/reflect/component_registry.h"

namespace game {

void PopupDamage::Setup(float damage_, bool isCritical_) {
    damage = damage_;
    isCritical = isCritical_;
}

void PopupDamage::Describe(engine::TypeDescriptor<PopupDamage>& d) { d.Base<Poolable>(); }

REGISTER_COMPONENT(PopupDamage);

}  // namespace game
