/*
 * Decides which driver component a human player's unit gets. Static settings hold one input scheme
 * per seat and are read when a unit is made, so changing them leaves units already driven as they
 * are. Static initialisation registers a maker for each of three game kinds, and each maker leads
 * to AttachDriver. That method picks a seat, adds either a human driver or a computer driver with
 * a PlayerSeat, and records the component in occupant, which later calls consult to see whether
 * the seat is free again.
 */
#include "game/control/input/player_input_settings.h"

#include <cstring>

#include "engine/core/object.h"
#include "engine/scene/game_object.h"
#include "game/control/driver_registry.h"
#include "game/control/input/player_seat.h"
#include "game/control/input/ship_gamepad_player_input.h"
#include "game/control/input/ship_pc_player_input.h"
#include "game/control/input/ship_player_input.h"
#include "game/control/input/soldier_gamepad_player_input.h"
#include "game/control/input/soldier_pc_player_input.h"
#include "game/control/input/soldier_player_input.h"
#include "game/control/input/tank_gamepad_player_input.h"
#include "game/control/input/tank_pc_player_input.h"
#include "game/control/input/tank_player_input.h"

namespace game {

InputScheme PlayerInputSettings::Seats[2] = {InputScheme::KeyboardMouse, InputScheme::KeyboardArrows};
int PlayerInputSettings::GamepadOfSeat[2] = {0, 1};
UnitControlType PlayerInputSettings::ComputerSkill = UnitControlType::Medium;
bool PlayerInputSettings::ComputerShowsSticks = false;

namespace {
// The component holding each seat: a player driver, or the seat marker of a computer player.
engine::Ref<engine::Component> occupant[2];

// A component whose unit is already being destroyed counts as gone, so a respawn made before the
// old unit has fully disappeared still gets its seat back.
bool Taken(int seat) {
    engine::Component* c = occupant[seat].Get();
    return c && !c->gameObject()->IsDestroying();
}

// Gives the class name that AttachDriver passes to the registry along with the kind and skill. For
// tanks, a skill other than Easy or Hard yields the medium driver. Other kinds yield an empty
// name, but AttachDriver turns them away before asking.
const char* ComputerDriver(GameType kind, UnitControlType skill) {
    if (kind == GameType::Soldiers) return "SoldierEasyAI";  // one computer soldier for every skill
    if (kind == GameType::Ships) return "ShipEasyAI";        // and one computer ship
    if (kind != GameType::Tanks) return "";
    switch (skill) {
        case UnitControlType::Easy:
            return "TankEasyAI";
        case UnitControlType::Hard:
            return "TankHardAI";
        default:
            return "TankMediumAI";
    }
}

/// The human driver of a scheme, from one kind's three driver classes.
template <class Touch, class Keyboard, class Pad>
ControlType* AttachHuman(InputScheme scheme, int seat, engine::GameObject& unit) {
    switch (scheme) {
        case InputScheme::Touch: {
            auto* d = unit.AddComponent<Touch>();
            d->Seat = seat;
            return d;
        }
        case InputScheme::KeyboardMouse:
        case InputScheme::KeyboardArrows: {
            auto* d = unit.AddComponent<Keyboard>();
            d->Seat = seat;
            // Both keyboard schemes share one driver class and differ only in the saved key set: 0
            // for KeyboardMouse, 1 for KeyboardArrows.
            d->keys = KeyBindings::Saved(scheme == InputScheme::KeyboardMouse ? 0 : 1);
            return d;
        }
        case InputScheme::Gamepad: {
            auto* d = unit.AddComponent<Pad>();
            d->Seat = seat;
            // The controller number is copied into the driver, so a later UseControls affects only
            // units made after it.
            d->pad = PlayerInputSettings::GamepadOfSeat[seat];
            return d;
        }
        case InputScheme::Computer:
            // AttachDriver handles this scheme itself and does not come here with it; the case
            // ends in the null return below.
            break;
    }
    return nullptr;
}

// Runs during static initialisation. Each maker captures its kind by value because the loop
// variable is gone by the time a unit is made, and the seat is chosen only when the maker is
// called.
const bool registered = [] {
    for (GameType kind : {GameType::Tanks, GameType::Soldiers, GameType::Ships})
        DriverRegistry::Register(kind, UnitControlType::PlayerInput, [kind](engine::GameObject& unit) {
            return PlayerInputSettings::AttachDriver(kind, unit);
        });
    return true;
}();
}  // namespace

void PlayerInputSettings::UseTouch() {
    Seats[0] = Seats[1] = InputScheme::Touch;
    ComputerShowsSticks = false;
}

void PlayerInputSettings::UseKeyboard() {
    Seats[0] = InputScheme::KeyboardMouse;
    Seats[1] = InputScheme::KeyboardArrows;
    ComputerSkill = UnitControlType::Medium;
    ComputerShowsSticks = false;
}

void PlayerInputSettings::UseComputerWithTouchViews() {
    Seats[0] = Seats[1] = InputScheme::Computer;
    ComputerShowsSticks = true;
}

// Seat 1, the computer's skill and the stick display keep their current values.
void PlayerInputSettings::UseComputerForPlayer1() { Seats[0] = InputScheme::Computer; }

bool PlayerInputSettings::UseControls(const std::vector<std::string>& names) {
    // Names are parsed into a copy, so a bad name leaves both seats untouched, and a seat without
    // a name keeps its present scheme. The name "computer" parses but is refused here like an
    // unknown one.
    InputScheme chosen[2] = {Seats[0], Seats[1]};
    if (names.size() > 2) return false;
    for (size_t seat = 0; seat < names.size(); ++seat)
        if (!ParseScheme(names[seat].c_str(), chosen[seat]) || chosen[seat] == InputScheme::Computer)
            return false;
    int pads = 0;
    for (int seat = 0; seat < 2; ++seat) {
        Seats[seat] = chosen[seat];
        // Controllers are numbered by the seats that ask for one, not by seat: "keyboard",
        // "gamepad" gives seat 1 controller 0, while "gamepad" twice gives the seats 0 and 1.
        if (Seats[seat] == InputScheme::Gamepad) GamepadOfSeat[seat] = pads++;
    }
    return true;
}

// Reserves nothing: a seat stays free until AttachDriver stores its holder, so two calls in a row
// give the same answer.
int PlayerInputSettings::NextFreeSeat() {
    for (int seat = 0; seat < 2; ++seat)
        if (!Taken(seat)) return seat;
    // More human units than seats: the last seat's scheme (such a unit finds no view anyway).
    return 1;
}

ControlType* PlayerInputSettings::AttachDriver(GameType kind, engine::GameObject& unit) {
    (void)registered;
    if (kind != GameType::Tanks && kind != GameType::Soldiers && kind != GameType::Ships) return nullptr;
    const int seat = NextFreeSeat();
    ControlType* driver = nullptr;
    engine::Component* holder = nullptr;
    // The maker registered for PlayerInput is this very method, so a computer skill of PlayerInput
    // is replaced by Medium rather than leading back here.
    if (Seats[seat] == InputScheme::Computer) {
        // Attached by its own kind's maker, or by class name: the same driver computer sides get.
        UnitControlType skill =
            ComputerSkill == UnitControlType::PlayerInput ? UnitControlType::Medium : ComputerSkill;
        driver = DriverRegistry::Attach(kind, skill, ComputerDriver(kind, skill), unit);
        auto* seatMarker = unit.AddComponent<PlayerSeat>();
        seatMarker->Seat = seat;
        seatMarker->ShowSticks = ComputerShowsSticks;
        holder = seatMarker;
    } else {
        if (kind == GameType::Soldiers)
            driver = AttachHuman<SoldierPlayerInput, SoldierPcPlayerInput, SoldierGamepadPlayerInput>(
                Seats[seat], seat, unit);
        else if (kind == GameType::Ships)
            driver = AttachHuman<ShipPlayerInput, ShipPcPlayerInput, ShipGamepadPlayerInput>(Seats[seat],
                                                                                             seat, unit);
        else
            driver = AttachHuman<TankPlayerInput, TankPcPlayerInput, TankGamepadPlayerInput>(Seats[seat],
                                                                                             seat, unit);
        holder = driver;
    }
    // This is what marks the seat as taken. For a computer seat the holder is the PlayerSeat
    // marker, not the computer driver.
    occupant[seat] = holder;
    return driver;
}

// The match is exact and case-sensitive, and out is written only on success. The name must not be
// null, since it goes straight to strcmp.
bool PlayerInputSettings::ParseScheme(const char* name, InputScheme& out) {
    struct Entry {
        const char* name;
        InputScheme scheme;
    };
    static const Entry entries[] = {{"touch", InputScheme::Touch},
                                    {"keyboard", InputScheme::KeyboardMouse},
                                    {"arrows", InputScheme::KeyboardArrows},
                                    {"gamepad", InputScheme::Gamepad},
                                    {"computer", InputScheme::Computer}};
    for (const Entry& e : entries)
        if (std::strcmp(name, e.name) == 0) {
            out = e.scheme;
            return true;
        }
    return false;
}

}  // namespace game
