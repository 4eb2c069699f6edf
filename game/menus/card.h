#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/menus/popup_data.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FeatureManager;
class Unit;

/// A unit's card in the inventory: name, card level, copies against copies needed, rarity
/// background, feature icon, main values and a still picture of the unit; locked cards show the
/// level that unlocks them. A card with enough copies offers its upgrade, confirmed in a window
/// that names the price.
class Card : public engine::Component {
public:
    /// The collection's own definition (not a copy): an upgrade changes it.
    std::shared_ptr<Unit> unitData;
    /// The upgrade window (authored; texts filled in when shown).
    PopupWindowData popupData;
    engine::Ref<engine::Text> Name1;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Text> CardsAmount;
    engine::Ref<engine::Text> ButtonLocked;
    engine::Ref<engine::Text> HP;
    engine::Ref<engine::Text> Attack;
    engine::Ref<engine::Text> Speed;
    /// The back of the card: the other two values and the upgrade price.
    engine::Ref<engine::Text> RotateSpeed;
    engine::Ref<engine::Text> ReloadSpeed;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Slider> CardsSlider;
    /// The card's face button that turns it over (carries the CardAnimController).
    engine::Ref<engine::GameObject> buttonRotateCard;
    engine::Ref<engine::GameObject> CaseLocked;
    engine::Ref<engine::GameObject> UpgradeUIParent;
    engine::Ref<engine::GameObject> buttonUpgrade;
    /// Where the still picture goes: an image, with a child image "Top" for a turret or gun.
    engine::Ref<engine::Image> UnitObjPlace;
    engine::Ref<FeatureManager> featureManager;
    engine::Color cardsSliderDefault{0.55f, 0.6f, 0.62f, 1.0f};
    engine::Color cardsSliderUpgrade{0.3f, 0.8f, 0.35f, 1.0f};
    /// Coins for the next upgrade, as computed at the last render.
    int upgradePrice = 0;
    bool isLocked = false;

    /// Renders the card and shows its still picture unless it is locked.
    void Init();
    void Render();
    /// HP, attack and speed (and on the back turn rate and reload) to the nearest tenth.
    void RenderStats();
    /// The upgrade colour and button exactly when there are copies enough.
    void CheckCardsAmount();
    /// Bound to the upgrade button: shows the confirmation window.
    void OnUpgradeClick();
    /// The confirmation window's texts for this card, in the current language.
    PopupWindowData SetupPopup();
    /// The window's accept: upgrades and redraws, or shows the not-enough-coins window.
    void OnConfirmUpgrade();
    /// The selection screens hide the upgrade part.
    void SetUpgradeInfoVisible(bool state);

    void Awake() override;
    const char* TypeName() const override { return "Card"; }
    static void Describe(engine::TypeDescriptor<Card>& d);

private:
    void ShowStill();
    void HideStill();
};

}  // namespace game
