/*
 * Shows the team's flag on a ship's sails and swaps it when the damage look changes. Awake,
 * SetTeam and SetSprite can each gather the sails if none are listed yet. SetTeam must come before
 * SetSprite, which without a team only records the state.
 */
#include "game/units/sail_manager.h"

#include <algorithm>
#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/battle/ship_team.h"

namespace game {

void SailManager::Describe(engine::TypeDescriptor<SailManager>& d) { d.Field("sails", &SailManager::sails); }
REGISTER_COMPONENT(SailManager);

void SailManager::Awake() { GatherSails(); }

void SailManager::GatherSails() {
    // An authored list wins: the children are searched only while the list is empty.
    if (!sails.empty()) return;
    for (int n = 1; n <= 3; ++n)
        if (engine::GameObject* mast = gameObject()->Find("sail" + std::to_string(n)))
            if (auto* r = mast->GetComponent<engine::SpriteRenderer>()) sails.emplace_back(r);
}

void SailManager::SetTeam(int TeamNumber) {
    team = dynamic_cast<const ShipTeam*>(BattleManager::GetMyTeam(TeamNumber));
    if (!team) return;
    // Room for the longest flag's path now, so a damage look copies it in place mid-fight.
    GatherSails();
    const size_t room = std::max(team->Flags.LongestPath(), team->smallFlags.LongestPath());
    for (auto& ref : sails)
        if (engine::SpriteRenderer* r = ref.Get()) r->sprite.path.reserve(room);
}

void SailManager::SetSprite(HealthState st) {
    // The state starts at High, so a first call with High leaves the authored sails as they are.
    if (st == state) return;
    state = st;
    if (!team) return;
    const std::shared_ptr<engine::Sprite>& flag = st == HealthState::High     ? team->Flags.fullHP
                                                  : st == HealthState::Medium ? team->Flags.mediumHP
                                                                              : team->Flags.lowHP;
    // With no flag authored for this look, the sails keep their last picture.
    if (!flag) return;
    GatherSails();
    // Looked up once per change rather than per sail.
    const engine::SpriteHandle& handle = engine::SpriteHandle::Load(flag->GetPath());
    for (auto& ref : sails)
        if (engine::SpriteRenderer* r = ref.Get()) r->sprite = handle;
}

}  // namespace game
