/*
 * Shows the icon that matches a unit's feature and hides the others. SetIconActive clears all the
 * icons through DeactivateAll before it turns one on, so repeated calls for different units leave
 * no earlier icon behind.
 */
#include "game/menus/feature_manager.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"

namespace game {

void FeatureManager::Describe(engine::TypeDescriptor<FeatureManager>& d) {
    d.Field("featureDefault", &FeatureManager::featureDefault);
    d.Field("featureHighSpeed", &FeatureManager::featureHighSpeed);
    d.Field("featureExplosive", &FeatureManager::featureExplosive);
    d.Field("featureThickArmor", &FeatureManager::featureThickArmor);
    d.Field("featureFastAttack", &FeatureManager::featureFastAttack);
    d.Field("featureAccuracy", &FeatureManager::featureAccuracy);
}
REGISTER_COMPONENT(FeatureManager);

void FeatureManager::DeactivateAll() {
    // The list holds pointers to the Ref members themselves; a new icon must be added here too, or
    // it would stay visible after a change of feature.
    for (auto* icon : {&featureDefault, &featureHighSpeed, &featureExplosive, &featureThickArmor,
                       &featureFastAttack, &featureAccuracy})
        if (engine::GameObject* o = icon->Get()) o->SetActive(false);
}

void FeatureManager::SetIconActive(FeatureType t) {
    DeactivateAll();
    // The default icon stands for any feature without a case below. If the chosen icon's object is
    // absent, no icon is shown.
    engine::Ref<engine::GameObject>* shown = &featureDefault;
    switch (t) {
        case FeatureType::ExplosiveDamage:
            shown = &featureExplosive;
            break;
        case FeatureType::HighSpeed:
            shown = &featureHighSpeed;
            break;
        case FeatureType::FastAttack:
            shown = &featureFastAttack;
            break;
        case FeatureType::ThickArmor:
            shown = &featureThickArmor;
            break;
        case FeatureType::Accuracy:
            shown = &featureAccuracy;
            break;
        default:
            break;
    }
    if (engine::GameObject* o = shown->Get()) o->SetActive(true);
}

}  // namespace game
