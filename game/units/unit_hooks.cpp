/*
 * Gives each battle link its storage and an empty start. The null values are constants, set before
 * any start-up code runs, so they cannot overwrite a slot filled during start-up.
 */
#include "game/units/unit_hooks.h"

namespace game {

void (*UnitHooks::JoinTeam)(engine::GameObject*, int) = nullptr;
void (*UnitHooks::LeaveTeam)(engine::GameObject*, int) = nullptr;
void (*UnitHooks::CreditKill)(int, ControlType*) = nullptr;
bool (*UnitHooks::IsEnemy)(int, int) = nullptr;
void (*UnitHooks::AddCorpse)(engine::GameObject*) = nullptr;
const std::vector<engine::Ref<engine::GameObject>>* (*UnitHooks::TeamMembers)(int) = nullptr;
void (*UnitHooks::CountPowerUp)(int) = nullptr;
bool (*UnitHooks::PowerUpScale)(engine::Vector2&) = nullptr;

}  // namespace game
