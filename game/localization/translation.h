#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// One group of texts: keys with their texts, in the order they were added.
class TextGroup {
public:
    void Add(std::string key, std::string text);
    /// The text of key, or nullptr; an exact, case-sensitive match.
    const std::string* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries; }

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

/// A language's whole table: groups by name, in the order they were added.
class TextTable {
public:
    /// Adds an empty group under name and returns it, to be filled in order.
    TextGroup& AddGroup(std::string name);
    const TextGroup* Find(const std::string& name) const;
    const std::vector<std::pair<std::string, TextGroup>>& Groups() const { return groups; }

private:
    std::vector<std::pair<std::string, TextGroup>> groups;
};

class Translation;

/// The tables of every language in selection order, read from the language files on first use
/// (from the build's assets folder unless Translation::Load ran first). Never empty: a language
/// whose files could not be read is an empty table, and the reasons are logged.
class TranslationList {
public:
    using Tables = std::vector<std::unique_ptr<Translation>>;
    const Tables& Get() const;
    Tables::const_iterator begin() const { return Get().begin(); }
    Tables::const_iterator end() const { return Get().end(); }
    size_t size() const { return Get().size(); }
    const std::unique_ptr<Translation>& front() const { return Get().front(); }
    const std::unique_ptr<Translation>& operator[](size_t i) const { return Get()[i]; }
};

/// The interface texts of one language, looked up by group and key. Every table holds the same
/// groups and keys; only the texts differ.
class Translation {
public:
    virtual ~Translation() = default;

    /// One table of each language: English, Ukrainian, German, Belarusian. Language selection
    /// takes the first whose code matches.
    static const TranslationList ancestors;
    /// Reads every language's files under the assets folder root ("<root>/Localization/") in
    /// place of the tables held; answers every problem found, one line each naming its file.
    static std::vector<std::string> Load(const std::string& root);
    /// The table whose code is langCode, or nullptr.
    static const Translation* Find(const std::string& langCode);
    /// The English table, which answers when no language has been chosen.
    static const Translation& Default();

    /// What a lookup answers for a group or key the table does not hold.
    static constexpr const char* Missing = "undefined";

    /// "en", "de", "ua" or "bel".
    virtual const std::string& langCode() const = 0;
    virtual const TextTable& dictionary() const = 0;

    /// The text of id in group, or "undefined" when either is missing; the first miss of each
    /// group and key is logged.
    std::string GetWord(const std::string& group, const std::string& id) const;
    /// Whether group holds id.
    bool Has(const std::string& group, const std::string& id) const;

private:
    mutable std::vector<std::pair<std::string, std::string>> loggedMisses;
};

}  // namespace game
