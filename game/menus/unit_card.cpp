/*
 * Fills a unit's card from the unit it was given. SetData only stores the unit and its factory,
 * and Init then copies name, rarity, level, pictures and stats to the controls, so Init has to be
 * called after SetData and again whenever the unit changes. Controls that are not assigned are
 * skipped one by one.
 */
#include "game/menus/unit_card.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/unit_factory.h"
#include "game/menus/menu_texts.h"
#include "game/menus/unit_picture.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"
#include "game/units/unit.h"
#include "game/units/war_unit.h"

namespace game {

void UnitCard::Describe(engine::TypeDescriptor<UnitCard>& d) {
    d.Field("picture", &UnitCard::picture);
    d.Field("pictureTop", &UnitCard::pictureTop);
    d.Field("rarityStripe", &UnitCard::rarityStripe);
    d.Field("unitName", &UnitCard::unitName);
    d.Field("rarity", &UnitCard::rarity);
    d.Field("level", &UnitCard::level);
    d.Field("health", &UnitCard::health);
    d.Field("damage", &UnitCard::damage);
    d.Field("upgradeInfo", &UnitCard::upgradeInfo);
}
REGISTER_COMPONENT(UnitCard);

namespace {
struct RarityLook {
    const char* name;  // for the log and tools; the card shows the colour
    engine::Color color;
};

// Any type other than the three named gets the Common look, so there is a name and a colour for
// every value.
RarityLook RarityLookOf(CardType type) {
    switch (type) {
        case CardType::Rare:
            return {"Rare", {0.25f, 0.55f, 0.95f, 1}};
        case CardType::Epic:
            return {"Epic", {0.65f, 0.35f, 0.9f, 1}};
        case CardType::Legendary:
            return {"Legendary", {0.95f, 0.7f, 0.15f, 1}};
        default:
            return {"Common", {0.55f, 0.6f, 0.62f, 1}};
    }
}
}  // namespace

void UnitCard::SetData(std::shared_ptr<Unit> unit, std::shared_ptr<UnitFactory> unitFactory) {
    unitData = std::move(unit);
    factory = std::move(unitFactory);
}

void UnitCard::Init() {
    const Unit* unit = unitData.get();
    // A card without a unit keeps whatever its controls showed before.
    if (!unit) return;
    if (engine::Text* t = unitName.Get())
        t->text = unit->DisplayName.empty() ? unit->FileName : unit->DisplayName;
    RarityLook look = RarityLookOf(unit->cardType);
    if (engine::Text* t = rarity.Get()) t->text = look.name;
    if (engine::Image* i = rarityStripe.Get()) i->color = look.color;
    // Levels are stored from 0 and shown from 1: a stored 0 reads as 1 after the translated label.
    if (engine::Text* t = level.Get())
        t->text = engine::Debug::Format(MenuTexts::Translate("Custom", "Label.Level"), " ", unit->Level + 1);
    if (engine::Image* i = picture.Get()) {
        engine::SpriteHandle handle = UnitPicture::Base(*unit);
        i->sprite = handle;
        i->preserveAspect = true;
        // A sprite that was not found turns off just the image component, while an empty top
        // picture below hides its whole object.
        i->SetEnabled(handle.found);
    }
    if (engine::Image* i = pictureTop.Get()) {
        engine::SpriteHandle top = UnitPicture::Top(*unit);
        i->sprite = top;
        i->gameObject()->SetActive(!top.IsEmpty());
    }
    // Both stay null for a unit that is neither a WarUnit nor a Ship; the texts are then emptied,
    // so no numbers from an earlier unit remain.
    const UpgradableValue* hp = nullptr;
    const UpgradableValue* dmg = nullptr;
    if (auto* w = dynamic_cast<const WarUnit*>(unit))
        hp = &w->HP, dmg = &w->Damage;
    else if (auto* s = dynamic_cast<const Ship*>(unit))
        hp = &s->HP, dmg = &s->Damage;
    // The cast drops the fraction: 12.9 shows as 12.
    if (engine::Text* t = health.Get()) t->text = hp ? engine::Debug::Format(int(hp->Value)) : std::string();
    if (engine::Text* t = damage.Get())
        t->text = dmg ? engine::Debug::Format(int(dmg->Value)) : std::string();
}

void UnitCard::HideUpgradeInfo() {
    if (engine::GameObject* o = upgradeInfo.Get()) o->SetActive(false);
}

}  // namespace game
