/*
 * Builds the level tables from short strings: W turns each string into one wave, and each row
 * pairs two lists of waves. Row position is the level order, so inserting or moving a row shifts
 * the levels after it. The tables have their own lengths (10 rows for tanks, 11 for ships, 10 for
 * soldiers), so a row index valid for one kind may be past the end of another.
 */
#include "game/battle/campaign_tables.h"

#include <string_view>

namespace game {
namespace {

// One letter per unit: E easy, M medium, H hard.
Wave W(std::string_view drivers) {
    std::vector<UnitControlType> units;
    // Units keep the order of the letters: "HMMM" gives Hard, Medium, Medium, Medium. Every letter
    // other than a capital H or M counts as Easy, so an unknown letter still adds a unit to the
    // wave.
    for (char c : drivers)
        units.push_back(c == 'H'   ? UnitControlType::Hard
                        : c == 'M' ? UnitControlType::Medium
                                   : UnitControlType::Easy);
    return Wave(std::move(units));
}

}  // namespace

std::vector<BattleForces> TanksCampaignTable() {
    return {
        {{W("MM")}, {W("EE")}},
        {{W("MME")}, {W("EE"), W("EE")}},
        {{W("MM")}, {W("EM"), W("EM")}},
        {{W("MM"), W("M")}, {W("EM"), W("EM"), W("EM")}},
        {{W("EM"), W("M")}, {W("HMMM"), W("HM")}},
        {{W("MMM"), W("M")}, {W("HMM"), W("HM"), W("M")}},
        {{W("EMH"), W("MMM")}, {W("HMM"), W("MM"), W("EE")}},
        {{W("E"), W("MMM")}, {W("HM"), W("MMEE")}},
        {{W("EM"), W("MM")}, {W("EM"), W("HM"), W("MEE")}},
        {{W("EM"), W("MM")}, {W("MEE"), W("MEE"), W("MEE")}},
    };
}

std::vector<BattleForces> ShipsCampaignTable() {
    return {
        {{W("MM")}, {W("EE")}},
        {{W("MM")}, {W("EEM"), W("EE")}},
        {{W("M"), W("M")}, {W("EE"), W("EE")}},
        {{W("ME"), W("M")}, {W("MMHM"), W("MMHM")}},
        {{W("ME"), W("M")}, {W("MMHM"), W("EEE")}},
        {{W("MH"), W("H")}, {W("MMEM"), W("EEEE")}},
        {{W("HH"), W("H")}, {W("MMEM"), W("EEEE"), W("EEEE")}},
        {{W("EE"), W("H"), W("H")}, {W("MMEM"), W("EE"), W("HH")}},
        {{W("HH"), W("HH")}, {W("MHEHEEH")}},
        {{W("HH")}, {W("MHEH"), W("M"), W("E")}},
        {{W("MH"), W("H")}, {W("MHEH"), W("ME"), W("ME"), W("E")}},
    };
}

std::vector<BattleForces> SoldiersCampaignTable() {
    return {
        {{W("MM")}, {W("EE")}},
        {{W("MH")}, {W("EE"), W("EE")}},
        {{W("M"), W("M")}, {W("EE"), W("E"), W("E")}},
        {{W("MM"), W("MM")}, {W("EE"), W("EE"), W("EE"), W("EE")}},
        {{W("MM")}, {W("EEE"), W("EEE")}},
        {{W("MM"), W("H")}, {W("MMMMM")}},
        {{W("MM"), W("MM")}, {W("MMMMM"), W("MMH")}},
        {{W("M"), W("M"), W("M")}, {W("EEM"), W("EMH"), W("EMH")}},
        {{W("M"), W("MM"), W("M")}, {W("EE"), W("EE"), W("EM"), W("EM"), W("EM")}},
        {{W("M"), W("MM")}, {W("EE"), W("EEE")}},
    };
}

}  // namespace game
