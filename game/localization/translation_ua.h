/*
 * Holds the "ua" texts in a TextTable of its own and exposes them, with the code, to the shared
 * lookups of Translation.
 */
#pragma once

#include <string>

#include "game/localization/translation.h"

namespace game {

/// The Ukrainian texts ("ua").
class TranslationUa : public Translation {
public:
    TranslationUa();

    TextTable localDict;

    const std::string& langCode() const override { return code; }
    const TextTable& dictionary() const override { return localDict; }

private:
    const std::string code = "ua";
};

}  // namespace game
