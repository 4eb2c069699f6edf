/*
 * Stores the interface texts as ordered lists and answers lookups in them. A lookup goes from
 * language code to table, from group name to group and from key to text, and takes the first match
 * at each step, so Find does not reach a duplicate added later. GetWord turns a failed lookup into
 * the Missing text and notes it in loggedMisses.
 */
#include "game/localization/translation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/localization/translation_bel.h"
#include "game/localization/translation_de.h"
#include "game/localization/translation_en.h"
#include "game/localization/translation_ua.h"

namespace game {

TextGroup::TextGroup(std::initializer_list<std::pair<const char*, const char*>> rows) {
    entries.reserve(rows.size());
    for (const auto& [key, text] : rows) entries.emplace_back(key, text);
}

void TextGroup::Add(std::string key, std::string text) {
    entries.emplace_back(std::move(key), std::move(text));
}

const std::string* TextGroup::Find(const std::string& key) const {
    for (const auto& [k, text] : entries)
        if (k == key) return &text;
    return nullptr;
}

// The reference points into the groups vector, and a later AddGroup may move its elements, so
// finish filling one group before adding the next.
TextGroup& TextTable::AddGroup(std::string name) {
    groups.emplace_back(std::move(name), TextGroup{});
    return groups.back().second;
}

const TextGroup* TextTable::Find(const std::string& name) const {
    for (const auto& [n, group] : groups)
        if (n == name) return &group;
    return nullptr;
}

namespace {
// Default returns the front table, so English has to stay first. The tables are pushed one by one
// because a unique_ptr cannot be copied out of an initializer list.
std::vector<std::unique_ptr<Translation>> MakeAncestors() {
    std::vector<std::unique_ptr<Translation>> tables;
    tables.push_back(std::make_unique<TranslationEn>());
    tables.push_back(std::make_unique<TranslationUa>());
    tables.push_back(std::make_unique<TranslationDe>());
    tables.push_back(std::make_unique<TranslationBel>());
    return tables;
}
}  // namespace

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const std::vector<std::unique_ptr<Translation>> Translation::ancestors = MakeAncestors();

const Translation* Translation::Find(const std::string& langCode) {
    for (const auto& t : ancestors)
        if (t->langCode() == langCode) return t.get();
    return nullptr;
}

const Translation& Translation::Default() { return *ancestors.front(); }

// Unlike GetWord, this logs nothing on a miss, so it suits a test for optional texts.
bool Translation::Has(const std::string& group, const std::string& id) const {
    const TextGroup* g = dictionary().Find(group);
    return g && g->Find(id);
}

std::string Translation::GetWord(const std::string& group, const std::string& id) const {
    if (const TextGroup* g = dictionary().Find(group))
        if (const std::string* text = g->Find(id)) return *text;
    // A label asks again on every redraw: one line per missing text is enough to find it.
    auto miss = std::make_pair(group, id);
    // The list belongs to one table, so the same missing pair is logged once for each language in
    // which it is asked for.
    if (std::find(loggedMisses.begin(), loggedMisses.end(), miss) == loggedMisses.end()) {
        loggedMisses.push_back(miss);
        engine::Debug::LogWarning(engine::Debug::Format("Translation: no text for group \"", group,
                                                        "\" key \"", id, "\" in \"", langCode(), "\""));
    }
    return Missing;
}

}  // namespace game
