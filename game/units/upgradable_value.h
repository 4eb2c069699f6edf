#pragma once

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// One value of a unit (health, damage, speed...) that grows, or shrinks when reversed, by a
/// compounding percentage per upgrade level. Only the level is player progress; the rest is authored.
class UpgradableValue {
public:
    /// The progress part of the value: the only part read back from a save file.
    struct SavedValues {
        int CurrentLevel = 0;
        static void Describe(engine::TypeDescriptor<SavedValues>& d);
    };

    UpgradableValue() = default;
    /// An authored value; percentages are per level, prices in coins.
    UpgradableValue(float defaultValue, float upgradeIncreaser, int defaultUpgradePrice, float priceIncreaser,
                    int maxLevel, bool reverse = false);

    SavedValues SaveableValues;
    /// The current value, from the level; in a battle copy the live value (for HP the remaining health).
    float Value = 0.0f;

    /// Coins for the next upgrade; does not look at the maximum level.
    int GetUpgradePrice() const;
    /// Raises the level by one unless it is at the maximum already.
    bool Upgrade();
    /// Sets Value from the level, in single precision.
    void RecountValue();
    /// Takes over the loaded value's progress; does not recount.
    void LoadDataFrom(const UpgradableValue* loadedData);
    /// Back to level 0, recounted.
    void Clear();

    float DefaultValue() const { return _defaultValue; }
    int CurrentLevel() const { return SaveableValues.CurrentLevel; }
    int MaxLevel() const { return _maxLevel; }
    bool IsReverse() const { return _reverse; }
    void SetReverse(bool reverse) { _reverse = reverse; }

    static void Describe(engine::TypeDescriptor<UpgradableValue>& d);

private:
    bool _reverse = false;
    float _defaultValue = 0.0f;
    int _defaultUpgradePrice = 0;
    int _maxLevel = 0;
    float _upgradeIncreaser = 0.0f;  // percent per level, compounding
    float _priceIncreaser = 0.0f;    // coins added per level reached
};

}  // namespace game
