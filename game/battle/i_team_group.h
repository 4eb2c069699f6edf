#pragma once

#include <vector>

namespace game {

class Team;

/// The three teams of a unit kind, authored together.
class ITeamGroup {
public:
    virtual ~ITeamGroup() = default;
    /// A new list of the group's own teams in the order outsiders, blue, red (a team's number is
    /// its index); every list made from one group shares the same three teams.
    virtual std::vector<Team*> GetTeamsList() = 0;
};

}  // namespace game
