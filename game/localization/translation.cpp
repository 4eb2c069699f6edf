/*
 * Keeps the text tables of all languages in one process-wide list and answers lookups by group and
 * key. The list fills on the first Get unless Load filled it before, and Find, Default and
 * iteration go through Get, so they can trigger that first read. GetWord remembers its misses in
 * the table itself, so even a const lookup may change state.
 */
#include "game/localization/translation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/localization/translation_files.h"

namespace game {

void TextGroup::Add(std::string key, std::string text) {
    entries.emplace_back(std::move(key), std::move(text));
}

const std::string* TextGroup::Find(const std::string& key) const {
    for (const auto& [k, text] : entries)
        if (k == key) return &text;
    return nullptr;
}

TextGroup& TextTable::AddGroup(std::string name) {
    groups.emplace_back(std::move(name), TextGroup{});
    // The reference points into the vector, so a later AddGroup may invalidate it; finish filling
    // one group before adding the next.
    return groups.back().second;
}

const TextGroup* TextTable::Find(const std::string& name) const {
    for (const auto& [n, group] : groups)
        if (n == name) return &group;
    return nullptr;
}

namespace {
TranslationList::Tables& LoadedTables() {
    static TranslationList::Tables tables;
    return tables;
}
}  // namespace

const TranslationList::Tables& TranslationList::Get() const {
    TranslationList::Tables& tables = LoadedTables();
    // Empty means not loaded yet: a load yields one table per language even when files are broken,
    // so a failed read is not repeated here.
    if (tables.empty()) {
        // Tests and tools that never chose an assets folder read the build's own.
        TranslationFilesLoad loaded = LoadTranslationFiles(SKIRMISH_ASSETS_DIR);
        for (const std::string& error : loaded.errors) engine::Debug::LogError(error);
        tables = std::move(loaded.tables);
    }
    return tables;
}

const TranslationList Translation::ancestors;

std::vector<std::string> Translation::Load(const std::string& root) {
    TranslationFilesLoad loaded = LoadTranslationFiles(root);
    // The assignment destroys the tables held before, so pointers and references from Find or
    // Default must not be used after it.
    LoadedTables() = std::move(loaded.tables);
    return loaded.errors;
}

const Translation* Translation::Find(const std::string& langCode) {
    for (const auto& t : ancestors)
        if (t->langCode() == langCode) return t.get();
    return nullptr;
}

const Translation& Translation::Default() { return *ancestors.front(); }

bool Translation::Has(const std::string& group, const std::string& id) const {
    const TextGroup* g = dictionary().Find(group);
    return g && g->Find(id);
}

std::string Translation::GetWord(const std::string& group, const std::string& id) const {
    if (const TextGroup* g = dictionary().Find(group))
        if (const std::string* text = g->Find(id)) return *text;
    // A label asks again on every redraw: one line per missing text is enough to find it.
    auto miss = std::make_pair(group, id);
    if (std::find(loggedMisses.begin(), loggedMisses.end(), miss) == loggedMisses.end()) {
        loggedMisses.push_back(miss);
        engine::Debug::LogWarning(engine::Debug::Format("Translation: no text for group \"", group,
                                                        "\" key \"", id, "\" in \"", langCode(), "\""));
    }
    return Missing;
}

}  // namespace game
