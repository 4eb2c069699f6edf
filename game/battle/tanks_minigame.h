/*
 * Declares a catalogue entry that keeps no fields of its own; its constructor fills the base, and
 * its overrides supply what depends on the tank types.
 */
#pragma once

#include "game/battle/catalogue_entry.h"

namespace game {

/// The tanks minigame's catalogue entry.
class TanksMinigame : public CatalogueEntry {
public:
    TanksMinigame();

    std::type_index GetUnitType() const override;
    // Declaring this name hides the base's other GetFactory overloads; the using line below makes
    // them callable again.
    std::unique_ptr<UnitFactory> GetFactory(std::shared_ptr<engine::Template> unitTemplate,
                                            std::shared_ptr<Unit> unitData) const override;
    using CatalogueEntry::GetFactory;
    std::vector<BattleForces> GetBattleForces() const override;
    const char* Name() const override { return "TanksMinigame"; }
};

}  // namespace game
