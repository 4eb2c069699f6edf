/*
 * Gives Translation the code "de" and a table to search through two virtual getters, and adds no
 * lookup logic.
 */
#pragma once

#include <string>

#include "game/localization/translation.h"

namespace game {

/// The German texts ("de").
class TranslationDe : public Translation {
public:
    TranslationDe();

    TextTable localDict;

    const std::string& langCode() const override { return code; }
    const TextTable& dictionary() const override { return localDict; }

private:
    const std::string code = "de";
};

}  // namespace game
