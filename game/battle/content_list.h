#pragma once

#include <iosfwd>
#include <string>

namespace game {

/// Prints the unit definitions of a kind ("tanks", "ships" or "soldiers") with their file name,
/// display name, rarity, unlock level and five base values, then the kind's maps. Answers 0, or
/// non-zero with the broken file and field on err (2 for an unknown kind, 5 for broken content).
/// Saved unit progress in the data folder whose definition is missing is reported too (5).
int PrintContentList(const std::string& kind, std::ostream& out, std::ostream& err);
/// The same checks of the authored files alone, without the listing and without looking at the
/// data folder (the start-up check: a missing definition's saved progress is kept, not refused).
int CheckContent(const std::string& kind, std::ostream& err);

}  // namespace game
