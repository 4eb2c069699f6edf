#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"
#include "game/persistence/i_prizeable.h"
#include "game/units/card_type.h"
#include "game/units/feature_type.h"

namespace engine {
struct FieldInfo;
}

namespace game {

class UnitFactory;
class AbstractMinigame;
class UpgradableValue;

/// A unit definition: one collectable card (a kind of tank, ship or soldier), an authored asset
/// with the player's progress on it (cards collected, card level, value levels). The collection
/// shares one object per card; battles work on a Clone() and never touch it.
class Unit : public engine::Asset, public IPrizeable {
public:
    Unit() = default;
    virtual ~Unit();

    std::string DisplayName;
    /// Name of the save file and the key the collection finds the unit by.
    std::string FileName;
    CardType cardType = CardType::Common;
    /// Copies collected and not yet spent on upgrades.
    int CardsAmount = 1;
    /// Copies needed for the next card upgrade; always Level + 2.
    int NextUpgradeCardsAmount = 2;
    /// Card upgrades done.
    int Level = 0;
    /// Player level from which the card is available.
    int UnlocksAt = 1;
    /// Uniform scale of the still model shown in menus.
    int Scale = 300;
    FeatureType featureType = FeatureType::Default;

    /// A new factory of the unit's kind, given data as its definition (data may be empty: the factory
    /// is then told the definition when it builds). Defined by the battle catalogue.
    std::unique_ptr<UnitFactory> GetFactory(std::shared_ptr<Unit> data) const;
    /// A new catalogue entry of the unit's kind. Defined by the battle catalogue.
    std::unique_ptr<AbstractMinigame> GetMinigame() const;

    /// Restores progress from saved text: only CardsAmount, Level and the value levels are taken;
    /// the authored values win and every other key is ignored, whatever it holds. Field by field:
    /// a bad or missing progress field takes the cleared value (0) and is listed in problems.
    /// Answers false (and changes nothing) when the text is not a JSON object. file names the
    /// text's file in the problems (FileName + ".vrkfx" when empty).
    bool LoadFromJson(const std::string& json, std::string* error = nullptr,
                      std::vector<std::string>* problems = nullptr, const std::string& file = {});
    /// HP, Damage, Speed, RotateSpeed, ReloadSpeed, in this order.
    virtual std::array<UpgradableValue*, 5> GetUpgradableValues() = 0;
    std::array<const UpgradableValue*, 5> GetUpgradableValues() const;
    /// Copies progress from another record of the same kind.
    virtual void UpdateUnitValues(const Unit& loadedUnit);
    /// One more card collected; saved at once.
    void CountAsPrize() override;

    /// Writes the whole record to its save file; false when the write failed (it was logged).
    bool Save() const;
    /// Reads the unit's save file back into the progress; false when it is missing or unreadable.
    bool Reload();
    void BaseSetup(const Unit& loadedUnit);
    void UpdateNextCardsAmount();
    void RecountStats();
    bool ReadyToUpgrade() const;
    /// Coins for the next card upgrade: the sum over the five values, maxed ones included.
    int GetUpgradePrice() const;
    /// Spends the cards of one card level after payCoins(GetUpgradePrice()) agreed, and raises the
    /// card and its values in memory; false, with nothing changed, when cards or coins are short.
    /// Saving and the upgrade's announcement belong to the caller, which writes the unit and the
    /// payment together.
    bool UpgradeCard(const std::function<bool(int price)>& payCoins);
    /// Resets all progress: level 0, no cards, values at level 0.
    void Clear();
    /// The player owns the card.
    bool IsBought() const;

    /// A private copy for a battle body.
    virtual std::shared_ptr<Unit> Clone() const = 0;
    /// A fresh record of the same kind, with construction defaults.
    virtual std::shared_ptr<Unit> CreateEmpty() const = 0;
    /// The registered type name of the kind ("Tank", "Ship", "Soldier").
    virtual const char* KindName() const = 0;
    /// The reflected fields of the kind, base fields first.
    virtual const std::vector<engine::FieldInfo>& Fields() const = 0;
    /// The saved form: indented JSON of the whole definition.
    std::string ToSaveJson() const;

    /// After an authored load: a definition without a FileName takes its asset's name, as the editor
    /// would have given it.
    void OnLoaded(engine::ReadContext& ctx) override;
    /// A name that stays inside the unit folder as a file name: not empty, no '/', '\\', "..",
    /// or control characters.
    static bool IsPlainFileName(const std::string& name);

    static void Describe(engine::TypeDescriptor<Unit>& d);

protected:
    Unit(const Unit&) = default;
    Unit& operator=(const Unit&) = default;
};

}  // namespace game
