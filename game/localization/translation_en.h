/*
 * Supplies the "en" table, which Translation::Default also returns because this class is created
 * first in the list of languages.
 */
#pragma once

#include <string>

#include "game/localization/translation.h"

namespace game {

/// The English texts ("en").
class TranslationEn : public Translation {
public:
    TranslationEn();

    TextTable localDict;

    const std::string& langCode() const override { return code; }
    const TextTable& dictionary() const override { return localDict; }

private:
    const std::string code = "en";
};

}  // namespace game
