#include "game/units/upgradable_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflect/reflect.h"

namespace game {

void UpgradableValue::SavedValues::Describe(engine::TypeDescriptor<SavedValues>& d) {
    d.Field("CurrentLevel", &SavedValues::CurrentLevel).AtLeast(0);
}

void UpgradableValue::Describe(engine::TypeDescriptor<UpgradableValue>& d) {
    d.Field("SaveableValues", &UpgradableValue::SaveableValues);
    d.Field("_reverse", &UpgradableValue::_reverse);
    d.Field("Value", &UpgradableValue::Value);
    // A unit of negative health, damage or speed is a broken definition, not a design.
    d.Field("_defaultValue", &UpgradableValue::_defaultValue).Required().AtLeast(0);
    d.Field("_defaultUpgradePrice", &UpgradableValue::_defaultUpgradePrice);
    d.Field("_maxLevel", &UpgradableValue::_maxLevel).AtLeast(0);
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
    // Authored prices can take it past what an int holds; it stops at the ends of the range.
    if (price != price) return 0;
    if (price >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (price <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(price);  // truncates toward zero
}

bool UpgradableValue::Upgrade() {
    if (SaveableValues.CurrentLevel >= _maxLevel) return false;
    ++SaveableValues.CurrentLevel;
    RecountValue();
    return true;
}

void UpgradableValue::RecountValue() {
    double level = _reverse ? -double(SaveableValues.CurrentLevel) : double(SaveableValues.CurrentLevel);
    float factor = 1.0f + _upgradeIncreaser / 100.0f;
    // The power is taken in double and rounded once, so every level lands on the nearest float.
    float growth = static_cast<float>(std::pow(double(factor), level));
    Value = _defaultValue * growth;
}

void UpgradableValue::LoadDataFrom(const UpgradableValue* loadedData) {
    if (!loadedData) return;
    SaveableValues = loadedData->SaveableValues;
    // A saved level outside what the authored value allows (an edited or damaged file) would
    // give values no upgrade can reach, up to infinite speed or health; it is held inside. A
    // value without an authored maximum (made in code) keeps any level from 0 up.
    int highest = _maxLevel > 0 ? _maxLevel : std::numeric_limits<int>::max();
    SaveableValues.CurrentLevel = std::clamp(SaveableValues.CurrentLevel, 0, highest);
}

void UpgradableValue::Clear() {
    SaveableValues = SavedValues{};
    RecountValue();
}

}  // namespace game
