/*
 * Draws one prize according to its run-time type: Render tries it as a Unit, then as a
 * PrizeResource. Start calls Render, so Prize has to be set before Start, or Render called again
 * afterwards. A null or other kind of prize leaves the labels and the main picture as they were.
 */
#include "game/menus/screens/item_prize.h"

#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/menu_texts.h"
#include "game/menus/unit_picture.h"
#include "game/persistence/prize_resource.h"
#include "game/runtime/resources_manager.h"
#include "game/units/unit.h"

namespace game {

void ItemPrize::Describe(engine::TypeDescriptor<ItemPrize>& d) {
    d.Field("Name", &ItemPrize::Name);
    d.Field("amount", &ItemPrize::amount);
    d.Field("UnitObjPlace", &ItemPrize::UnitObjPlace);
    d.Field("UnitObjTop", &ItemPrize::UnitObjTop);
    d.Field("Background", &ItemPrize::Background);
}
REGISTER_COMPONENT(ItemPrize);

namespace {
void ShowText(engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}
}  // namespace

void ItemPrize::Render() {
    engine::Image* place = UnitObjPlace.Get();
    engine::Image* top = UnitObjTop.Get();
    // Hidden first because coins and gems have no upper part; only the unit branch can show it
    // again.
    if (top) top->gameObject()->SetActive(false);
    if (auto* unit = dynamic_cast<Unit*>(Prize.get())) {
        if (place) {
            place->sprite = UnitPicture::Base(*unit);
            place->preserveAspect = true;
        }
        if (top) {
            top->sprite = UnitPicture::Top(*unit);
            // A unit without an upper picture keeps the image off, so no blank image is drawn over
            // the base.
            top->gameObject()->SetActive(!top->sprite.IsEmpty());
        }
        // The file name stands in when a unit has no display name, so the label still identifies
        // it.
        ShowText(Name, unit->DisplayName.empty() ? unit->FileName : unit->DisplayName);
        ShowText(amount, "1");
        PaintCard(*unit);
        return;
    }
    if (auto* resource = dynamic_cast<PrizeResource*>(Prize.get())) {
        // Any type other than Coins gets the gem picture and label.
        const bool coins = resource->GetPrizeType() == PrizeType::Coins;
        if (place) place->SetSprite(coins ? "Sprites/UI/coin" : "Sprites/UI/gem");
        ShowText(amount, std::to_string(resource->GetAmount()));
        ShowText(Name, MenuTexts::Translate("Battle", coins ? "Label.Coins" : "Label.Gems"));
    }
}

void ItemPrize::PaintCard(const Unit& unit) {
    engine::Image* b = Background.Get();
    const ResourcesManager* r = ResourcesManager::Instance();
    if (!b || !r) return;
    std::shared_ptr<engine::Sprite> look;
    switch (unit.cardType) {
        case CardType::Rare:
            look = r->bkgCardRare;
            break;
        case CardType::Epic:
            look = r->bkgCardEpic;
            break;
        case CardType::Legendary:
            look = r->bkgCardLegendary;
            break;
        // Common cards and any rarity not listed share this background.
        default:
            look = r->bkgCardCommon;
    }
    // With no sprite loaded for the rarity, the card keeps its authored background.
    if (look) b->sprite = engine::SpriteHandle::From(*look);
}

}  // namespace game
