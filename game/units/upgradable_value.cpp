#include "game/units/upgradable_value.h"

#include <cmath>

#include "engine/reflect/reflect.h"

namespace game {

void UpgradableValue::SavedValues::Describe(engine::TypeDescriptor<SavedValues>& d) {
    d.Field("CurrentLevel", &SavedValues::CurrentLevel);
}

void UpgradableValue::Describe(engine::TypeDescriptor<UpgradableValue>& d) {
    d.Field("SaveableValues", &UpgradableValue::SaveableValues);
    d.Field("_reverse", &UpgradableValue::_reverse);
    d.Field("Value", &UpgradableValue::Value);
    d.Field("_defaultValue", &UpgradableValue::_defaultValue);
    d.Field("_defaultUpgradePrice", &UpgradableValue::_defaultUpgradePrice);
    d.Field("_maxLevel", &UpgradableValue::_maxLevel);
    d.Field("_upgradeIncreaser", &UpgradableValue::_upgradeIncreaser);
    d.Field("_priceIncreaser", &UpgradableValue::_priceIncreaser);
}

UpgradableValue::UpgradableValue(float defaultValue, float upgradeIncreaser, int defaultUpgradePrice,
                                 float priceIncreaser, int maxLevel, bool reverse)
    : Value(defaultValue),
      _reverse(reverse),
      _defaultValue(defaultValue),
      _defaultUpgradePrice(defaultUpgradePrice),
      _maxLevel(maxLevel),
      _upgradeIncreaser(upgradeIncreaser),
      _priceIncreaser(priceIncreaser) {}

int UpgradableValue::GetUpgradePrice() const {
    float price = _priceIncreaser * float(SaveableValues.CurrentLevel) + float(_defaultUpgradePrice);
    return static_cast<int>(price);  // truncates toward zero
}

bool UpgradableValue::Upgrade() {
    if (SaveableValues.CurrentLevel >= _maxLevel) return false;
    ++SaveableValues.CurrentLevel;
    RecountValue();
    return true;
}

void UpgradableValue::RecountValue() {
    int level = _reverse ? -SaveableValues.CurrentLevel : SaveableValues.CurrentLevel;
    float factor = 1.0f + _upgradeIncreaser / 100.0f;
    // The power is taken in double and rounded once, so every level lands on the nearest float.
    float growth = static_cast<float>(std::pow(double(factor), double(level)));
    Value = _defaultValue * growth;
}

void UpgradableValue::LoadDataFrom(const UpgradableValue* loadedData) {
    if (loadedData) SaveableValues = loadedData->SaveableValues;
}

void UpgradableValue::Clear() {
    SaveableValues = SavedValues{};
    RecountValue();
}

}  // namespace game
