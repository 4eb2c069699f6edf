#include "game/units/unit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/unit_enum_names.h"
#include "game/units/upgradable_value.h"

namespace game {

namespace {
// Upgradable values are written without their direction: it is authored, never progress.
constexpr const char* kValueKeys[] = {"HP", "Damage", "Speed", "RotateSpeed", "ReloadSpeed"};
}  // namespace

Unit::~Unit() = default;

void Unit::Describe(engine::TypeDescriptor<Unit>& d) {
    d.Field("DisplayName", &Unit::DisplayName);
    d.Field("FileName", &Unit::FileName);
    d.Field("cardType", &Unit::cardType);
    d.Field("CardsAmount", &Unit::CardsAmount);
    d.Field("NextUpgradeCardsAmount", &Unit::NextUpgradeCardsAmount);
    d.Field("Level", &Unit::Level);
    d.Field("UnlocksAt", &Unit::UnlocksAt);
    d.Field("Scale", &Unit::Scale);
    d.Field("featureType", &Unit::featureType);
}

void Unit::OnLoaded(engine::ReadContext&) {
    if (FileName.empty()) FileName = GetName();
}

std::array<const UpgradableValue*, 5> Unit::GetUpgradableValues() const {
    auto values = const_cast<Unit*>(this)->GetUpgradableValues();
    return {values[0], values[1], values[2], values[3], values[4]};
}

bool Unit::LoadFromJson(const std::string& json, std::string* error) {
    engine::Json parsed = engine::Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    // Only progress is read back: authored fields (sprites among them) may have changed since the
    // file was written, and the definition always wins.
    engine::Json progress = engine::Json::object();
    for (const char* key : {"CardsAmount", "NextUpgradeCardsAmount", "Level"})
        if (auto it = parsed.find(key); it != parsed.end()) progress[key] = *it;
    for (const char* key : kValueKeys) {
        auto it = parsed.find(key);
        if (it == parsed.end()) continue;
        if (!it->is_object()) {
            if (error) *error = std::string("field '") + key + "': expected an object";
            return false;
        }
        progress[key] = engine::Json::object();
        if (auto saved = it->find("SaveableValues"); saved != it->end())
            progress[key]["SaveableValues"] = *saved;
    }
    std::shared_ptr<Unit> loaded = CreateEmpty();
    engine::ReadContext ctx;
    ctx.file = FileName;
    engine::ReadFields(loaded->Fields(), loaded.get(), progress, ctx);
    if (!ctx.Ok()) {
        if (error) *error = ctx.FirstError();
        return false;
    }
    UpdateUnitValues(*loaded);
    RecountStats();
    return true;
}

void Unit::UpdateUnitValues(const Unit& loadedUnit) {
    BaseSetup(loadedUnit);
    auto mine = GetUpgradableValues();
    auto theirs = loadedUnit.GetUpgradableValues();
    for (size_t i = 0; i < mine.size(); ++i) mine[i]->LoadDataFrom(theirs[i]);
}

void Unit::CountAsPrize() {
    CardsAmount = AddClamped(CardsAmount, 1);
    Save();
    engine::Debug::Log(
        engine::Debug::Format("Got a card ", DisplayName, ", now ", CardsAmount, " cards collected"));
}

bool Unit::Save() const { return SaveManager::Save(*this); }

bool Unit::Reload() {
    LoadResult file = SaveManager::Load(SaveManager::GetUnitPath(*this));
    if (!file.Ok()) return false;
    return LoadFromJson(file.text);
}

void Unit::BaseSetup(const Unit& loadedUnit) {
    CardsAmount = loadedUnit.CardsAmount;
    Level = loadedUnit.Level;
    UpdateNextCardsAmount();
}

void Unit::UpdateNextCardsAmount() { NextUpgradeCardsAmount = AddClamped(Level, 2); }

void Unit::RecountStats() {
    for (UpgradableValue* v : GetUpgradableValues()) v->RecountValue();
}

bool Unit::ReadyToUpgrade() const { return CardsAmount >= NextUpgradeCardsAmount; }

int Unit::GetUpgradePrice() const {
    int64_t price = 0;
    for (const UpgradableValue* v : GetUpgradableValues()) price += v->GetUpgradePrice();
    // Five prices near the int limit would overflow their sum; it stops at the limit.
    return int(std::clamp<int64_t>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Unit::UpgradeCard() {
    if (CardsAmount < NextUpgradeCardsAmount) return false;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->shopDataSynchronizer) return false;
    if (!holder->shopDataSynchronizer->ReduceCoins(GetUpgradePrice())) return false;
    CardsAmount -= NextUpgradeCardsAmount;
    for (UpgradableValue* v : GetUpgradableValues()) v->Upgrade();
    Level = AddClamped(Level, 1);
    UpdateNextCardsAmount();
    Save();
    if (ProgressEvents::OnCardUpgraded) ProgressEvents::OnCardUpgraded();
    return true;
}

void Unit::Clear() {
    for (UpgradableValue* v : GetUpgradableValues()) v->Clear();
    Level = 0;
    CardsAmount = 0;
    NextUpgradeCardsAmount = 2;
}

bool Unit::IsBought() const { return CardsAmount > 0 || Level > 0; }

std::string Unit::ToSaveJson() const {
    engine::Json out = engine::WriteFields(Fields(), this);
    for (const char* key : kValueKeys)
        if (auto it = out.find(key); it != out.end() && it->is_object()) it->erase("_reverse");
    return out.dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace game
