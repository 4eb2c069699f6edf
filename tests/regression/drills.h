#pragma once

// Drills: one input put through one loader of outside data, the way the game meets such a file,
// with the loader's promises checked afterwards. The fuzz targets (tools/fuzz/) and the regression
// cases (tests/regression/) run the same drills, so an input the fuzzer found stays a test.
//
// A loader answers a bad file with an error line naming the file, never a crash, a hang or
// unbounded memory; crashes, leaks and undefined behaviour are the sanitizers' part, the rest is
// checked here and reported as problems.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hardening {

enum class Drill {
    /// The progress record "/gprgs.png" through the shop-data synchronizer, then a battle's pay.
    Progress,
    /// The settings record "/stngs.png" through its synchronizer.
    Settings,
    /// The statistics record "/stts.jpg" through its synchronizer, then one battle's counts.
    Statistics,
    /// One unit save file ".vrkfx" through the unit synchronizer, then the card's uses.
    UnitFile,
    /// An authored unit definition (a Tank, Ship or Soldier record) through the resource loader,
    /// then its values, its saved form and two bodies built from it fighting briefly.
    UnitDefinition,
    /// A template parsed, built and copied into a running world.
    Template,
    /// A scene file loaded into a running world.
    Scene,
    /// A map template placed by the battle manager, with its spawners, bounds and path-finding scan.
    Map,
};

/// Every drill, in declaration order.
const std::vector<Drill>& AllDrills();
/// "progress", "settings", "statistics", "unit_file", "unit_definition", "template", "scene", "map".
const char* DrillName(Drill drill);
std::optional<Drill> DrillByName(std::string_view name);

/// Problems found: loader promises that the input broke. Empty when all were kept.
using Problems = std::vector<std::string>;

/// Runs one input through one drill. For the save files the first byte chooses how the rest
/// reaches the disk: 0 as raw bytes read through the Caesar cipher, 1 encrypted with it first,
/// 2 as the plain text of the identity cipher (others wrap around); for unit files the second byte
/// picks the definition. Process state (data folder, resource root, cipher, game state) is set up
/// by the drill and put back afterwards.
Problems RunDrill(Drill drill, std::string_view input);

/// Keeps the drills' resource root (a mirror of the real assets) between runs instead of putting
/// the default one back, so assets other than the input stay loaded. For fuzzing, where one
/// process runs drills and nothing else.
void KeepResourceRoot(bool keep);

}  // namespace hardening
