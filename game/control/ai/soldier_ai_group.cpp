#include "game/control/ai/soldier_ai_group.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "game/units/soldier.h"
#include "game/units/soldier_body.h"

namespace game {

namespace {

// Rescaling ranges of computer soldiers, as shares of the value read.
constexpr float SoldierHealthLow = 0.7f, SoldierHealthHigh = 0.8f;
constexpr float SoldierDamageLow = 0.65f, SoldierDamageHigh = 0.8f;
constexpr float SoldierTurnLow = 0.85f, SoldierSpeedLow = 0.9f, SoldierReloadLow = 0.8f;
constexpr float SoldierDelayLow = 0.7f, SoldierDelayHigh = 1.3f;
// Red units lose this share of their value per card level.
constexpr float SoldierPerLevelCut = 0.07f;
// The per-level cut may not take health or damage below this share of the value read: at high
// card levels it would otherwise reach zero or below, leaving soldiers that die to any hit or
// whose shots heal.
constexpr float SoldierLowestShare = 0.1f;

float SoldierRescaled(float value, float low, float high, int level) {
    float v = engine::Random::Range(low * value, high * value) -
              SoldierPerLevelCut * value * static_cast<float>(level);
    return std::max(v, SoldierLowestShare * value);
}

}  // namespace

void SoldierAIGroup::Describe(engine::TypeDescriptor<SoldierAIGroup>& d) { d.Base<WarAIGroup>(); }

UnitBody* SoldierAIGroup::GetUnitBody() const { return Body.Get(); }

void SoldierAIGroup::SetUnitBody(UnitBody* body) { Body = dynamic_cast<SoldierBody*>(body); }

float SoldierAIGroup::RotationSpeed() const { return Data ? Data->RotateSpeed.Value : 0.0f; }

void SoldierAIGroup::TakeData() {
    if (SoldierBody* body = Body.Get()) {
        Data = body->_unit.get();
        TeamNumber = body->TeamNumber;
    }
}

void SoldierAIGroup::RandomStatsSetting() {
    if (Data) {
        Soldier& s = *Data;
        const float H = s.HP.Value, D = s.Damage.Value, RS = s.RotateSpeed.Value, S = s.Speed.Value,
                    R = s.ReloadSpeed.Value;
        const int L = s.Level;
        if (TeamNumber == 2) {
            s.HP.Value = SoldierRescaled(H, SoldierHealthLow, SoldierHealthHigh, L);
            s.Damage.Value = SoldierRescaled(D, SoldierDamageLow, SoldierDamageHigh, L);
        }
        s.RotateSpeed.Value = engine::Random::Range(SoldierTurnLow * RS, RS);
        s.Speed.Value = engine::Random::Range(SoldierSpeedLow * S, S);
        s.ReloadSpeed.Value = engine::Random::Range(SoldierReloadLow * R, R);
    }
    targetDetectionDelay = engine::Random::Range(SoldierDelayLow, SoldierDelayHigh);
}

}  // namespace game
