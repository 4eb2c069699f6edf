/*
 * Translates keys to saved names and screen labels, and saved names back to keys, through one
 * constant table. Name and Label index it by the key's numeric value, while FromName searches it,
 * so row order must follow KeyCode.
 */
#include "engine/input/key_names.h"

#include <iterator>

namespace engine {
namespace {

struct Entry {
    // Goes into saved files, so changing it makes FromName answer None for files that hold the old
    // text.
    const char* name;
    const char* label;
};

// In KeyCode order, so a key's entry is its value.
constexpr Entry entries[] = {
    {"None", "-"},
    {"A", "A"},
    {"B", "B"},
    {"C", "C"},
    {"D", "D"},
    {"E", "E"},
    {"F", "F"},
    {"G", "G"},
    {"H", "H"},
    {"I", "I"},
    {"J", "J"},
    {"K", "K"},
    {"L", "L"},
    {"M", "M"},
    {"N", "N"},
    {"O", "O"},
    {"P", "P"},
    {"Q", "Q"},
    {"R", "R"},
    {"S", "S"},
    {"T", "T"},
    {"U", "U"},
    {"V", "V"},
    {"W", "W"},
    {"X", "X"},
    {"Y", "Y"},
    {"Z", "Z"},
    {"Alpha0", "0"},
    {"Alpha1", "1"},
    {"Alpha2", "2"},
    {"Alpha3", "3"},
    {"Alpha4", "4"},
    {"Alpha5", "5"},
    {"Alpha6", "6"},
    {"Alpha7", "7"},
    {"Alpha8", "8"},
    {"Alpha9", "9"},
    {"Space", "Space"},
    {"Return", "Enter"},
    {"Escape", "Esc"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"Delete", "Del"},
    {"Insert", "Ins"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"LeftArrow", "Left"},
    {"RightArrow", "Right"},
    {"UpArrow", "Up"},
    {"DownArrow", "Down"},
    {"LeftShift", "L Shift"},
    {"RightShift", "R Shift"},
    {"LeftControl", "L Ctrl"},
    {"RightControl", "R Ctrl"},
    {"LeftAlt", "L Alt"},
    {"RightAlt", "R Alt"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
    {"Minus", "-"},
    {"Equals", "="},
    {"Comma", ","},
    {"Period", "."},
    {"Slash", "/"},
};
// Catches a missing or extra row, but not two rows swapped; the order has to be kept by hand.
static_assert(std::size(entries) == size_t(KeyCode::Count), "one entry per key");

}  // namespace

const char* KeyNames::Name(KeyCode key) {
    size_t i = size_t(key);
    // Count itself is past the table and reads as "None".
    return i < std::size(entries) ? entries[i].name : "None";
}

KeyCode KeyNames::FromName(const std::string& name) {
    // The match is exact and case-sensitive, and against names only: "Return" is found, "Enter"
    // gives None.
    for (size_t i = 0; i < std::size(entries); ++i)
        if (name == entries[i].name) return KeyCode(i);
    return KeyCode::None;
}

const char* KeyNames::Label(KeyCode key) {
    size_t i = size_t(key);
    // Labels are not unique, as "-" stands for both None and Minus, so they cannot be turned back
    // into keys.
    return i < std::size(entries) ? entries[i].label : "-";
}

}  // namespace engine
