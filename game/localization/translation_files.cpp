/*
 * Turns the language files into text tables and collects the problems found on the way instead of
 * stopping at the first. LoadTranslationFiles lists the files of a language, reads them one after
 * another into a shared TranslationSource, and then compares the keys of the languages.
 * ReadTranslationText parses one file line by line, with DecodeText handling the right side of a
 * key line. The places map of a source serves both the duplicate check and the comparison.
 */
#include "game/localization/translation_files.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/files.h"

namespace fs = std::filesystem;

namespace game {

const std::vector<std::string>& TranslationLanguageCodes() {
    static const std::vector<std::string> codes = {"en", "ua", "de", "bel"};
    return codes;
}

namespace {

std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

/// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(const std::string& text) {
    // Indexed by the number of continuation bytes: the lowest code point that needs that length.
    // The bytes C0 80 decode to 0 with one continuation byte, which is below 0x80 and so rejected
    // as overlong.
    static const unsigned smallest[] = {0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        unsigned cp = c;
        if (c >= 0x80) {
            // The leading bits tell how many bytes follow: 110 one, 1110 two, 11110 three. A
            // continuation byte in leading position matches none of them and fails.
            if ((c >> 5) == 0x6)
                extra = 1, cp = c & 0x1F;
            else if ((c >> 4) == 0xE)
                extra = 2, cp = c & 0x0F;
            else if ((c >> 3) == 0x1E)
                extra = 3, cp = c & 0x07;
            else
                return false;
        }
        // A sequence cut off by the end of the text must fail before the loop below indexes past
        // it.
        if (i + extra >= text.size() && extra > 0) return false;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d >> 6) != 0x2) return false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

/// The text of a "Key = Text" line's right side: quotes stripped, escapes decoded; false with
/// why set when it is malformed.
bool DecodeText(const std::string& raw, std::string& text, std::string& why) {
    std::string body = raw;
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    // Quotes further inside stay part of the text.
    if (body.size() >= 2 && body.front() == '"' && body.back() == '"') body = body.substr(1, body.size() - 2);
    text.clear();
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            text += body[i];
            continue;
        }
        char next = i + 1 < body.size() ? body[i + 1] : '\0';
        if (next == 'n')
            text += '\n';
        else if (next == '\\')
            text += '\\';
        else {
            why = next ? std::string("unknown escape \"\\") + next + "\" (use \\n or \\\\)"
                       : "a backslash ends the text (use \\\\ for a backslash)";
            return false;
        }
        // Steps over the character after the backslash, which would otherwise be added a second
        // time as plain text.
        ++i;
    }
    // Both an absent right side and a pair of quotes with nothing between them end here; a quoted
    // space passes.
    if (text.empty()) {
        why = "the text is empty";
        return false;
    }
    return true;
}

TextGroup& GroupNamed(TextTable& table, const std::string& name) {
    // Reusing the group lets a repeated header, in the same file or a later one, continue it. The
    // cast is sound because table itself is not const.
    if (const TextGroup* found = table.Find(name)) return const_cast<TextGroup&>(*found);
    return table.AddGroup(name);
}

/// The language's files in reading order: the single file first, then its folder's files by name.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& code) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error_code these checks answer false for a missing path instead of throwing.
    if (fs::is_regular_file(folder / (code + ".txt"), ec)) files.push_back(folder / (code + ".txt"));
    std::vector<fs::path> split;
    if (fs::is_directory(folder / code, ec))
        for (const auto& entry : fs::directory_iterator(folder / code, ec))
            if (entry.path().extension() == ".txt") split.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the order of keys, and which of two
    // duplicates counts as the first, the same on every machine.
    std::sort(split.begin(), split.end());
    files.insert(files.end(), split.begin(), split.end());
    return files;
}

std::string Shown(const fs::path& root, const fs::path& file) {
    // For root "game/assets" the English file shows as "assets/Localization/en.txt", with forward
    // slashes on every platform.
    return (root.filename() / fs::relative(file, root)).generic_string();
}

}  // namespace

// A bad line costs only itself: its error is recorded and reading goes on, so source keeps
// whatever was valid. Text that is not UTF-8 is refused whole, before anything is added.
void ReadTranslationText(const std::string& text, const std::string& shown, TranslationSource& source,
                         std::vector<std::string>& errors) {
    if (!IsUtf8(text)) {
        errors.push_back(shown + ": not UTF-8 text");
        return;
    }
    // Starts unset for each file, so a file must open its own group even when an earlier file of
    // the language ended inside one.
    TextGroup* group = nullptr;
    std::string groupName;
    size_t start = 0;
    int lineNumber = 0;
    // A byte-order mark some editors write is not part of the first line.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) start = 3;
    // After a final line break start equals the size, giving one last empty line that is skipped;
    // the next start lies beyond the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string trimmed = Trim(line);
        std::string where = shown + ":" + std::to_string(lineNumber);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        if (trimmed.front() == '[') {
            if (trimmed.back() != ']' || Trim(trimmed.substr(1, trimmed.size() - 2)).empty()) {
                errors.push_back(where + ": expected a group line \"[Group]\"");
                // Without this the keys under a broken header would land in the previous group.
                // They are reported as standing before any group instead.
                group = nullptr;
                continue;
            }
            groupName = Trim(trimmed.substr(1, trimmed.size() - 2));
            // Points into the table's vector, which AddGroup may reallocate; that is harmless
            // because the pointer is replaced at each header.
            group = &GroupNamed(source.table, groupName);
            continue;
        }
        // Only the first "=" separates, so "a = b = c" gives key "a" and text "b = c".
        size_t equals = trimmed.find('=');
        if (equals == std::string::npos) {
            errors.push_back(where + ": expected \"Key = Text\" or \"[Group]\"");
            continue;
        }
        std::string key = Trim(trimmed.substr(0, equals));
        if (key.empty()) {
            errors.push_back(where + ": no key before \"=\"");
            continue;
        }
        if (!group) {
            errors.push_back(where + ": key \"" + key + "\" comes before any \"[Group]\" line");
            continue;
        }
        std::string value, why;
        if (!DecodeText(Trim(trimmed.substr(equals + 1)), value, why)) {
            errors.push_back(where + ": key \"" + key + "\": " + why);
            continue;
        }
        // emplace leaves an existing entry alone, so place names the first occurrence and the
        // first text wins. A line that failed to decode never gets here and does not occupy its
        // key.
        auto [place, added] = source.places.emplace(std::make_pair(groupName, key), where);
        if (!added) {
            errors.push_back(where + ": key \"" + key + "\" of group \"" + groupName +
                             "\" is given twice (first at " + place->second + ")");
            continue;
        }
        group->Add(key, value);
    }
}

TranslationFilesLoad LoadTranslationFiles(const std::string& root) {
    TranslationFilesLoad result;
    const fs::path rootPath = fs::path(root).lexically_normal();
    const fs::path folder = rootPath / "Localization";
    std::vector<TranslationSource> sources;
    std::vector<std::string> shownLanguage;
    for (const std::string& code : TranslationLanguageCodes()) {
        // One source takes all files of the language, which is how a key repeated across two files
        // is noticed. It is stored even when nothing could be read, so indices in sources keep
        // matching the language codes.
        TranslationSource source;
        std::vector<fs::path> files = FilesOf(folder, code);
        shownLanguage.push_back(Shown(rootPath, folder / (code + ".txt")));
        if (files.empty())
            result.errors.push_back(Shown(rootPath, folder / (code + ".txt")) +
                                    ": missing (nor is there a folder " + Shown(rootPath, folder / code) +
                                    "/ of .txt files)");
        for (const fs::path& file : files) {
            engine::FileReadResult read = engine::Files::ReadAll(file.string());
            if (!read.Ok()) {
                result.errors.push_back(Shown(rootPath, file) + ": cannot be read: " + read.error);
                continue;
            }
            ReadTranslationText(read.text, Shown(rootPath, file), source, result.errors);
        }
        sources.push_back(std::move(source));
    }
    // English is the reference: every other language holds exactly its keys.
    const TranslationSource& english = sources.front();
    for (size_t i = 1; i < sources.size(); ++i) {
        const std::string& code = TranslationLanguageCodes()[i];
        // The comparison runs in both directions, first for keys the language lacks, then for keys
        // English lacks. An English line rejected while parsing has no place, so its translations
        // are reported as well.
        for (const auto& [groupKey, place] : english.places)
            if (!sources[i].places.count(groupKey))
                result.errors.push_back("language \"" + code + "\" (" + shownLanguage[i] +
                                        "): no text for key \"" + groupKey.second + "\" of group \"" +
                                        groupKey.first + "\" (English has it at " + place + ")");
        for (const auto& [groupKey, place] : sources[i].places)
            if (!english.places.count(groupKey))
                result.errors.push_back(place + ": key \"" + groupKey.second + "\" of group \"" +
                                        groupKey.first + "\" is not in the English texts (" +
                                        shownLanguage.front() + ")");
    }
    // Mismatches were only reported: surplus keys stay in their table, and a lookup of an absent
    // one answers Translation::Missing.
    for (size_t i = 0; i < sources.size(); ++i) {
        auto table = std::make_unique<FileTranslation>(TranslationLanguageCodes()[i]);
        table->localDict = std::move(sources[i].table);
        result.tables.push_back(std::move(table));
    }
    return result;
}

}  // namespace game
