/*
 * Binds the shared rescaling to a soldier body. TakeData reads the body that SetUnitBody stored,
 * so the body must be set first; RandomStatsSetting then works on the Data and TeamNumber it
 * filled in.
 */
#include "game/control/ai/soldier_ai_group.h"

#include "engine/reflect/reflect.h"
#include "game/units/soldier.h"
#include "game/units/soldier_body.h"

namespace game {

namespace {

// Rescaling ranges of computer soldiers, as shares of the value read.
constexpr RouteAIGroup::StatRanges SoldierRanges = {.healthLow = 0.7f,
                                                    .healthHigh = 0.8f,
                                                    .damageLow = 0.65f,
                                                    .damageHigh = 0.8f,
                                                    .turnLow = 0.85f,
                                                    .speedLow = 0.9f,
                                                    .reloadLow = 0.8f,
                                                    .delayLow = 0.7f,
                                                    .delayHigh = 1.3f};

}  // namespace

void SoldierAIGroup::Describe(engine::TypeDescriptor<SoldierAIGroup>& d) { d.Base<WarAIGroup>(); }

UnitBody* SoldierAIGroup::GetUnitBody() const { return Body.Get(); }

// A body of another kind casts to null, and TakeData then leaves Data and TeamNumber as they were.
void SoldierAIGroup::SetUnitBody(UnitBody* body) { Body = dynamic_cast<SoldierBody*>(body); }

float SoldierAIGroup::RotationSpeed() const { return Data ? Data->RotateSpeed.Value : 0.0f; }

void SoldierAIGroup::TakeData() {
    if (SoldierBody* body = Body.Get()) {
        Data = body->_unit.get();
        TeamNumber = body->TeamNumber;
    }
}

// For team 2, a health of 100 at level 3 becomes 70 to 80 less 21, so 49 to 59.
void SoldierAIGroup::RandomStatsSetting() { RescaleStats(Data, SoldierRanges); }

}  // namespace game
