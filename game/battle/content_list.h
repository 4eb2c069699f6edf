#pragma once

#include <iosfwd>
#include <string>

namespace game {

/// Prints the unit definitions of a kind ("tanks", "ships" or "soldiers") with their file name,
/// display name, rarity, unlock level and five base values, then the kind's maps. Answers 0, or
/// non-zero with the broken file and field on err (2 for an unknown kind, 5 for broken content).
int PrintContentList(const std::string& kind, std::ostream& out, std::ostream& err);

}  // namespace game
