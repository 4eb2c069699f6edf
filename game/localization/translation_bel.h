/*
 * Pairs the code "bel" with its own TextTable; the lookups inherited from Translation reach both
 * through the two overrides.
 */
#pragma once

#include <string>

#include "game/localization/translation.h"

namespace game {

/// The Belarusian texts ("bel").
class TranslationBel : public Translation {
public:
    TranslationBel();

    TextTable localDict;

    const std::string& langCode() const override { return code; }
    const TextTable& dictionary() const override { return localDict; }

private:
    const std::string code = "bel";
};

}  // namespace game
