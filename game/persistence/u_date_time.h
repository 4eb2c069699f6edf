#pragma once

#include <cstdint>

namespace game {

/// A calendar date and time; only its conversion to seconds is used. Every rule that must survive
/// the game being closed (the chest timer's catch-up, the daily prize) reads Now().
struct UDateTime {
    int Second = 0;
    int Minute = 0;
    int Hour = 0;
    int Day = 1;
    int Month = 1;
    int Year = 1970;

    /// Whole seconds since 1970-01-01 00:00:00 UTC of a date given in local time, floored.
    static double ConvertToUnixTimestamp(const UDateTime& localDate);
    /// The device's local time now, as a date.
    static UDateTime LocalNow();
    /// Now in whole UTC seconds from the injectable engine clock, held in the 32 bits the save
    /// files use (clamped there rather than wrapped).
    static int Now();
    /// A 64-bit count of seconds clamped into the 32-bit range.
    static int ClampToInt(int64_t seconds);
};

}  // namespace game
