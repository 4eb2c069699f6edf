#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/localization/translation.h"

namespace game {

/// A language's table as read from its files.
class FileTranslation : public Translation {
public:
    explicit FileTranslation(std::string langCode) : code(std::move(langCode)) {}

    TextTable localDict;

    const std::string& langCode() const override { return code; }
    const TextTable& dictionary() const override { return localDict; }

private:
    std::string code;
};

/// What reading the language files gave: one table per language in selection order (empty or
/// partial where files were broken) and every problem, one line each naming its file.
struct TranslationFilesLoad {
    TranslationList::Tables tables;
    std::vector<std::string> errors;
};

/// The language codes in selection order: "en", "ua", "de", "bel".
const std::vector<std::string>& TranslationLanguageCodes();

/// Reads "<root>/Localization/<code>.txt" and then, in name order, the ".txt" files of
/// "<root>/Localization/<code>/", for every language. A file holds "[Group]" lines, each
/// followed by "Key = Text" lines; blank lines and lines starting with "#" are skipped. A text
/// between double quotes keeps the spaces at its ends; "\n" in a text is a line break, "\\" a
/// backslash. Every language must hold the keys English holds, and no others.
TranslationFilesLoad LoadTranslationFiles(const std::string& root);

/// One language being read: its table and where each group's key was written ("file:line").
struct TranslationSource {
    TextTable table;
    std::map<std::pair<std::string, std::string>, std::string> places;
};

/// Adds the groups and keys of one file's text to source; shown names the file in errors. A key
/// already present (from this or an earlier file) is an error naming both places.
void ReadTranslationText(const std::string& text, const std::string& shown, TranslationSource& source,
                         std::vector<std::string>& errors);

}  // namespace game
