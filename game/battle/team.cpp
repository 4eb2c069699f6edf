/*
 * Counts the list entries whose object still exists, and describes TeamColor alone, so the spawner
 * and unit lists are not authored fields.
 */
#include "game/battle/team.h"

#include "engine/reflect/reflect.h"

namespace game {

void Team::Describe(engine::TypeDescriptor<Team>& d) { d.Field("TeamColor", &Team::TeamColor); }

int Team::UnitCount() const {
    int n = 0;
    for (const auto& unit : TeamList)
        if (unit) ++n;
    return n;
}

}  // namespace game
