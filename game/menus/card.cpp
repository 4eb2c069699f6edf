/*
 * Draws one unit's card from its live definition and carries out its upgrade. Init runs Render,
 * which works out isLocked and upgradePrice, and then shows or hides the still picture by that
 * lock state. A press on the upgrade button passes through OnUpgradeClick and SetupPopup to the
 * popup manager, and the window's accept comes back to OnConfirmUpgrade, which commits the upgrade
 * and renders again. Widgets are looked up through their Ref at each use, and an absent one is
 * skipped.
 */
#include "game/menus/card.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menus/card_anim_controller.h"
#include "game/menus/card_upgrade.h"
#include "game/menus/feature_manager.h"
#include "game/menus/menu_texts.h"
#include "game/menus/popup_manager.h"
#include "game/menus/unit_picture.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/sounds_container.h"
#include "game/ui_fx/ui_fx_manager.h"
#include "game/units/ship.h"
#include "game/units/unit.h"
#include "game/units/upgradable_value.h"
#include "game/units/war_unit.h"

namespace game {

// unitData, upgradePrice and isLocked are not described here; Render recomputes the last two from
// the unit.
void Card::Describe(engine::TypeDescriptor<Card>& d) {
    d.Field("popupData", &Card::popupData);
    d.Field("Name1", &Card::Name1);
    d.Field("Level", &Card::Level);
    d.Field("CardsAmount", &Card::CardsAmount);
    d.Field("ButtonLocked", &Card::ButtonLocked);
    d.Field("HP", &Card::HP);
    d.Field("Attack", &Card::Attack);
    d.Field("Speed", &Card::Speed);
    d.Field("RotateSpeed", &Card::RotateSpeed);
    d.Field("ReloadSpeed", &Card::ReloadSpeed);
    d.Field("Price", &Card::Price);
    d.Field("buttonRotateCard", &Card::buttonRotateCard);
    d.Field("Background", &Card::Background);
    d.Field("sliderFill", &Card::sliderFill);
    d.Field("CardsSlider", &Card::CardsSlider);
    d.Field("CaseLocked", &Card::CaseLocked);
    d.Field("UpgradeUIParent", &Card::UpgradeUIParent);
    d.Field("buttonUpgrade", &Card::buttonUpgrade);
    d.Field("UnitObjPlace", &Card::UnitObjPlace);
    d.Field("featureManager", &Card::featureManager);
    d.Field("cardsSliderDefault", &Card::cardsSliderDefault);
    d.Field("cardsSliderUpgrade", &Card::cardsSliderUpgrade);
}
REGISTER_COMPONENT(Card);

namespace {
// The background pictures are neutral; each rarity tints its own so the row reads at a glance.
engine::Color RarityTint(CardType type) {
    switch (type) {
        case CardType::Rare:
            return {0.45f, 0.65f, 1.0f, 1};
        case CardType::Epic:
            return {0.75f, 0.5f, 1.0f, 1};
        case CardType::Legendary:
            return {1.0f, 0.8f, 0.35f, 1};
        default:
            return {0.8f, 0.85f, 0.8f, 1};
    }
}

// The result can be null when the manager holds no such picture, so Render tests it before use.
std::shared_ptr<engine::Sprite> RarityBackground(const ResourcesManager& r, CardType type) {
    switch (type) {
        case CardType::Rare:
            return r.bkgCardRare;
        case CardType::Epic:
            return r.bkgCardEpic;
        case CardType::Legendary:
            return r.bkgCardLegendary;
        default:
            return r.bkgCardCommon;
    }
}

// The nearest tenth, halves to even, in its shortest form: 12.5, 40.
std::string Tenths(float value) {
    // 12.25 becomes 122.5, which rounds to the even 122 and prints as 12.2; 12.75 becomes 127.5,
    // then 128, and prints as 12.8.
    const double tenths = std::nearbyint(double(value) * 10.0);
    char buffer[32];
    // A remainder of zero means a whole number: 40.02 gives 400 tenths and prints as 40, while 125
    // tenths leave 5 and keep their decimal.
    if (std::fmod(tenths, 10.0) == 0.0)
        std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}

void Show(engine::Ref<engine::GameObject>& o, bool state) {
    if (engine::GameObject* g = o.Get()) g->SetActive(state);
}

void Say(engine::Ref<engine::Text>& t, const std::string& text) {
    if (engine::Text* label = t.Get()) label->text = text;
}
}  // namespace

void Card::Awake() {
    if (engine::GameObject* b = buttonUpgrade.Get())
        if (auto* button = b->GetComponent<engine::Button>()) {
            // The listener holds a Ref instead of this, and checks it at each press, so the button
            // does not depend on the card still being there.
            engine::Ref<Card> self(this);
            button->onClick.AddListener([self] {
                if (Card* c = self.Get()) c->OnUpgradeClick();
            });
        }
}

// Render must come first because it sets isLocked. Without a unit it returns early, and the
// separate RenderStats call is what blanks the value labels; ShowStill then does nothing.
void Card::Init() {
    Render();
    RenderStats();
    if (isLocked)
        HideStill();
    else
        ShowStill();
}

// Only the image component is disabled and its object stays active, so the child "Top" has to be
// switched off by itself.
void Card::HideStill() {
    engine::Image* place = UnitObjPlace.Get();
    if (!place) return;
    place->SetEnabled(false);
    if (engine::GameObject* top = place->gameObject()->Find("Top")) top->SetActive(false);
}

// Called from Init alone: Render leaves the still picture as it is, so a card given another unit
// needs Init again.
void Card::ShowStill() {
    engine::Image* place = UnitObjPlace.Get();
    if (!place || !unitData) return;
    engine::SpriteHandle base = UnitPicture::Base(*unitData);
    place->sprite = base;
    place->preserveAspect = true;
    // When no base picture was found the image stays disabled.
    place->SetEnabled(base.found);
    if (engine::GameObject* topObject = place->gameObject()->Find("Top"))
        if (auto* top = topObject->GetComponent<engine::Image>()) {
            engine::SpriteHandle picture = UnitPicture::Top(*unitData);
            top->sprite = picture;
            top->preserveAspect = true;
            // Set both ways, so a unit without a top picture also hides one left from an earlier
            // unit.
            topObject->SetActive(!picture.IsEmpty());
        }
}

// Safe to repeat after each change of the unit. Without a unit it returns at once and leaves
// labels, isLocked and upgradePrice as they were.
void Card::Render() {
    const Unit* unit = unitData.get();
    if (!unit) return;
    Say(Name1, unit->DisplayName.empty() ? unit->FileName : unit->DisplayName);
    // Level counts from zero, so a stored 0 is shown as 1.
    Say(Level, engine::Debug::Format(MenuTexts::Translate("Custom", "Label.Level"), " ", unit->Level + 1));
    // The bar shows the share of copies collected: 3 of 10 gives 0.3. When no copies are needed it
    // is set to 0, which avoids dividing by zero.
    if (engine::Slider* s = CardsSlider.Get())
        s->SetValueWithoutNotify(unit->NextUpgradeCardsAmount > 0
                                     ? float(unit->CardsAmount) / float(unit->NextUpgradeCardsAmount)
                                     : 0.0f);
    Say(CardsAmount, engine::Debug::Format(unit->CardsAmount, "/", unit->NextUpgradeCardsAmount));
    // Kept for the price label and the window's texts. The payment itself uses the price the unit
    // hands over in UpgradeCard.
    upgradePrice = unit->GetUpgradePrice();
    if (FeatureManager* f = featureManager.Get()) f->SetIconActive(unit->featureType);

    const bool owned = unit->IsBought();
    const bool unlocked = UnitsManager::IsAvailable(UnitsManager::PlayerLevel(), unit->UnlocksAt);
    // A bought unit is never locked, even if the player's level alone would not make it available.
    isLocked = !(unlocked || owned);
    ResourcesManager* resources = ResourcesManager::Instance();
    if (engine::Image* bg = Background.Get()) {
        std::shared_ptr<engine::Sprite> sprite;
        if (resources)
            sprite = isLocked ? resources->bkgCardLocked : RarityBackground(*resources, unit->cardType);
        // Without a sprite the background keeps its present picture, but the tint below is still
        // applied.
        if (sprite) bg->sprite = engine::SpriteHandle::From(*sprite);
        bg->color = isLocked ? engine::Color{0.35f, 0.37f, 0.35f, 1} : RarityTint(unit->cardType);
    }
    if (isLocked)
        Say(ButtonLocked,
            engine::Debug::Format(MenuTexts::Translate("Custom", "Label.Level"), " ", unit->UnlocksAt));
    if (engine::GameObject* rotate = buttonRotateCard.Get())
        if (auto* anim = rotate->GetComponent<CardAnimController>()) {
            anim->canRotate = !isLocked;
            // A card that is locked while its back is showing is turned to the front. ChangeFacing
            // is called directly because RotateCard would refuse now that canRotate is false.
            if (isLocked && !anim->frontIsOn) anim->ChangeFacing();
        }
    Say(Price, engine::Debug::Format(upgradePrice));
    Show(CaseLocked, isLocked);
    // This label has two uses: the unlocking level on a locked card, and the no-cards text on an
    // unlocked one not yet bought. It is hidden here for every unlocked card, and the next block
    // shows it again for the second case.
    if (engine::Text* t = ButtonLocked.Get()) t->gameObject()->SetActive(isLocked);
    Show(UpgradeUIParent, !isLocked);
    // Unlocked by level but not bought: the upgrade part shown just above is hidden again, so this
    // block has to stay after it.
    if (!isLocked && !owned) {
        if (engine::Text* t = ButtonLocked.Get()) {
            t->gameObject()->SetActive(true);
            t->text = MenuTexts::Translate("Collection", "Label.NoCards");
        }
        Show(UpgradeUIParent, false);
    }
    CheckCardsAmount();
    RenderStats();
}

// A card without a unit counts as not ready. Coins are not considered here; a shortage comes up
// only when the player confirms.
void Card::CheckCardsAmount() {
    const bool ready = unitData && unitData->ReadyToUpgrade();
    if (engine::Image* fill = sliderFill.Get()) fill->color = ready ? cardsSliderUpgrade : cardsSliderDefault;
    Show(buttonUpgrade, ready);
}

void Card::RenderStats() {
    // Entries left null become empty labels, as happens for a unit that is neither a WarUnit nor a
    // Ship.
    const UpgradableValue* values[5] = {};
    if (auto* w = dynamic_cast<const WarUnit*>(unitData.get())) {
        values[0] = &w->HP, values[1] = &w->Damage, values[2] = &w->Speed;
        values[3] = &w->RotateSpeed, values[4] = &w->ReloadSpeed;
    } else if (auto* s = dynamic_cast<const Ship*>(unitData.get())) {
        values[0] = &s->HP, values[1] = &s->Damage, values[2] = &s->Speed;
        values[3] = &s->RotateSpeed, values[4] = &s->ReloadSpeed;
    }
    // The order must match the values above, since label i shows value i.
    engine::Ref<engine::Text>* labels[5] = {&HP, &Attack, &Speed, &RotateSpeed, &ReloadSpeed};
    for (int i = 0; i < 5; ++i) Say(*labels[i], values[i] ? Tenths(values[i]->Value) : std::string());
}

PopupWindowData Card::SetupPopup() {
    // Works on a copy, so popupData keeps its authored event; wrapping that event in place would
    // add another OnConfirmUpgrade at each opening.
    PopupWindowData data = popupData;
    // The texts filled in below are already translated by MenuTexts.
    data.translate = false;
    data.topLabel = MenuTexts::Translate("Popup", "TopLabel.UpgradeCard");
    data.infoLabel =
        engine::Debug::Format(MenuTexts::Translate("Popup", "InfoLabel.UpgradeCard"), " ", upgradePrice, "?");
    data.buttonDecline.Text = MenuTexts::Translate("Popup", "Button.Cancel");
    data.buttonAccept.Text = engine::Debug::Format(upgradePrice);
    auto authored = data.buttonAccept.Event;
    engine::Ref<Card> self(this);
    // The authored action runs first, then the upgrade. The Ref is checked on accept because the
    // card may have gone while the window was open.
    data.buttonAccept.Event = [authored, self] {
        if (authored) authored();
        if (Card* c = self.Get()) c->OnConfirmUpgrade();
    };
    return data;
}

// Nothing is paid at this point; without a popup manager the press has no effect.
void Card::OnUpgradeClick() {
    if (PopupManager* m = PopupManager::Instance) m->CreatePopup(SetupPopup());
}

void Card::OnConfirmUpgrade() {
    if (!unitData) return;
    // Commit changes the unit in place, so a success needs a new Render for the level, copies,
    // price and values. The sound is optional, and its absence does not hold up the redraw.
    if (CardUpgrade::Commit(*unitData)) {
        if (UiFxManager* fx = UiFxManager::Instance)
            if (SoundsContainer* sounds = SoundsContainer::Instance()) fx->Play(sounds->CardUpgrade);
        Render();
        return;
    }
    if (PopupManager* m = PopupManager::Instance) m->ShowNotEnoughCoinsPopup();
}

// Lasts until the next Render, which sets the same object again from the lock and ownership, so
// call this after Init or Render.
void Card::SetUpgradeInfoVisible(bool state) { Show(UpgradeUIParent, state); }

}  // namespace game
