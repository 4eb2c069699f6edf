/*
 * Holds the progress of a card (copies owned, level and five upgradable values) and moves it to
 * and from its save file. Loading reads into an empty unit of the same kind first, then copies
 * only progress across, so authored fields stay as defined. Upgrading spends cards and coins and
 * raises all five values together with the level. NextUpgradeCardsAmount is derived from Level and
 * has to be refreshed whenever Level changes.
 */
#include "game/units/unit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/record_text.h"
#include "game/persistence/save_manager.h"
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
    d.Field("CardsAmount", &Unit::CardsAmount).AtLeast(0);
    d.Field("NextUpgradeCardsAmount", &Unit::NextUpgradeCardsAmount);
    d.Field("Level", &Unit::Level).AtLeast(0);
    d.Field("UnlocksAt", &Unit::UnlocksAt);
    d.Field("Scale", &Unit::Scale);
    d.Field("featureType", &Unit::featureType);
}

void Unit::OnLoaded(engine::ReadContext& ctx) {
    // A definition without a file name takes its object name, which then has to pass the same
    // check.
    if (FileName.empty()) FileName = GetName();
    // The name becomes a save file's name under the unit folder: it must stay a plain name there.
    if (!IsPlainFileName(FileName)) {
        ctx.field = "FileName";
        ctx.Fail("'" + FileName.substr(0, 80) +
                 "' is not a plain file name (no '/', '\\', '..', control characters or empty name)");
        ctx.field.clear();
    }
}

bool Unit::IsPlainFileName(const std::string& name) {
    // Two dots are refused anywhere, so "a..b" fails although it holds no separator.
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

std::array<const UpgradableValue*, 5> Unit::GetUpgradableValues() const {
    // Shares the non-const overload's list; the pointers become const again on return, so callers
    // cannot change the values through them.
    auto values = const_cast<Unit*>(this)->GetUpgradableValues();
    return {values[0], values[1], values[2], values[3], values[4]};
}

bool Unit::LoadFromJson(const std::string& json, std::string* error, std::vector<std::string>* problems,
                        const std::string& file) {
    // With exceptions turned off, malformed text gives a discarded value, and the method returns
    // false with the unit unchanged.
    engine::Json parsed = engine::Json::parse(PrepareRecordText(json), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error)
            *error = parsed.is_discarded() ? (json.empty() ? "empty file" : "not valid JSON")
                                           : "not a JSON object";
        return false;
    }
    // Only progress is read back: authored fields (sprites among them) may have changed since the
    // file was written, and the definition always wins. NextUpgradeCardsAmount follows the level.
    engine::ReadContext ctx;
    ctx.file = file.empty() ? FileName + SaveManager::SaveFormat : file;
    engine::Json progress = engine::Json::object();
    for (const char* key : {"CardsAmount", "Level"}) {
        if (auto it = parsed.find(key); it != parsed.end())
            progress[key] = *it;
        else {
            // A missing key is only reported: the load goes on, and the field keeps the zero that
            // Clear gives it below.
            ctx.field = key;
            ctx.Fail("missing");
        }
    }
    for (const char* key : kValueKeys) {
        ctx.field = key;
        auto it = parsed.find(key);
        // The parsed.end() placeholder is never compared with it->end(), since the first two
        // branches catch the cases that produce it.
        auto saved = it != parsed.end() && it->is_object() ? it->find("SaveableValues") : parsed.end();
        if (it == parsed.end())
            ctx.Fail("missing");
        else if (!it->is_object())
            ctx.Fail("expected an object");
        else if (saved == it->end()) {
            ctx.field = std::string(key) + ".SaveableValues";
            ctx.Fail("missing");
        } else {
            if (saved->is_object() && !saved->contains("CurrentLevel")) {
                ctx.field = std::string(key) + ".SaveableValues.CurrentLevel";
                ctx.Fail("missing");
            }
            progress[key] = engine::Json::object();
            // Only SaveableValues is carried over, so anything else stored under the key cannot
            // reach the unit.
            progress[key]["SaveableValues"] = *saved;
        }
    }
    ctx.field.clear();
    ctx.reportMissing = false;  // absent keys were listed above; the progress object holds only these
    std::shared_ptr<Unit> loaded = CreateEmpty();
    // Starts from zero progress, so a key absent from the file does not bring in a default.
    loaded->Clear();
    engine::ReadFields(loaded->Fields(), loaded.get(), progress, ctx);
    if (problems) *problems = ctx.Errors();
    UpdateUnitValues(*loaded);
    // The stats follow from the loaded levels, so they are recounted after the copy. The result is
    // true even when problems were listed.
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
    const std::string path = SaveManager::GetUnitPath(*this);
    LoadResult file = SaveManager::Load(path);
    if (!file.Ok()) return false;
    // Problems in the file are dropped here; the result tells only whether it could be read and
    // parsed as an object.
    return LoadFromJson(file.text, nullptr, nullptr, path);
}

void Unit::BaseSetup(const Unit& loadedUnit) {
    CardsAmount = loadedUnit.CardsAmount;
    Level = loadedUnit.Level;
    UpdateNextCardsAmount();
}

// Level 0 needs 2 cards and level 3 needs 5; the clamped sum keeps a huge level from overflowing.
void Unit::UpdateNextCardsAmount() { NextUpgradeCardsAmount = AddClamped(Level, 2); }

void Unit::RecountStats() {
    for (UpgradableValue* v : GetUpgradableValues()) v->RecountValue();
}

bool Unit::ReadyToUpgrade() const { return CardsAmount >= NextUpgradeCardsAmount; }

int Unit::GetUpgradePrice() const {
    int64_t price = 0;
    // Summed in 64 bits: two prices of 2,000,000,000 make 4,000,000,000, which is then cut to
    // 2,147,483,647.
    for (const UpgradableValue* v : GetUpgradableValues()) price += v->GetUpgradePrice();
    // Five prices near the int limit would overflow their sum; it stops at the limit.
    return int(std::clamp<int64_t>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Unit::UpgradeCard(const std::function<bool(int price)>& payCoins) {
    if (CardsAmount < NextUpgradeCardsAmount) return false;
    // Paying comes after the card check and before any change, so a refused payment leaves the
    // unit as it was. The price is taken before Upgrade alters the values.
    if (!payCoins || !payCoins(GetUpgradePrice())) return false;
    // Uses the old requirement, so it must run before UpdateNextCardsAmount. At level 1 with 5
    // cards, 3 are spent and 2 remain; level 2 then asks for 4.
    CardsAmount -= NextUpgradeCardsAmount;
    for (UpgradableValue* v : GetUpgradableValues()) v->Upgrade();
    Level = AddClamped(Level, 1);
    UpdateNextCardsAmount();
    return true;
}

void Unit::Clear() {
    for (UpgradableValue* v : GetUpgradableValues()) v->Clear();
    Level = 0;
    CardsAmount = 0;
    // Matches what UpdateNextCardsAmount gives for level 0.
    NextUpgradeCardsAmount = 2;
}

// Level counts too, because an upgrade can spend the last card: 2 cards at level 0 become 0 cards
// at level 1.
bool Unit::IsBought() const { return CardsAmount > 0 || Level > 0; }

std::string Unit::ToSaveJson() const {
    engine::Json out = engine::WriteFields(Fields(), this);
    for (const char* key : kValueKeys)
        if (auto it = out.find(key); it != out.end() && it->is_object()) it->erase("_reverse");
    // Invalid UTF-8 in a string is written as a replacement character instead of making dump
    // throw.
    return out.dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace game
