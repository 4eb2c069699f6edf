/*
 * Decides which language table answers and tells listeners when that may have changed. Awake makes
 * the first manager the Instance, listens to the settings synchronizer and applies the wanted
 * code. Later data changes arrive in OnSettingsLanguageChanged, which sets the table before it
 * invokes the listeners, so they draw from the new one. The static lookups also work without an
 * instance, from the default table.
 */
#include "game/localization/translation_manager.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "game/localization/translation.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

TranslationManager* TranslationManager::Instance = nullptr;
std::string TranslationManager::CommandLineLanguage;

void TranslationManager::Describe(engine::TypeDescriptor<TranslationManager>&) {}
REGISTER_COMPONENT(TranslationManager);

TranslationManager::~TranslationManager() { Leave(); }

void TranslationManager::Awake() {
    // A further manager stays passive: it does not listen to the settings, and Leave returns early
    // for it because Instance is another object.
    if (Instance) return;
    Instance = this;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    synchronizer = holder ? holder->settingsSynchronizer : nullptr;
    // The synchronizer is a raw pointer that cannot show whether it is still valid, so a reference
    // to its holder is kept for the check in Leave.
    synchronizerOwner = holder;
    if (synchronizer) {
        engine::Ref<TranslationManager> self(this);
        dataChangedToken = synchronizer->OnDataChanged.AddListener([self] {
            if (TranslationManager* m = self.Get()) m->OnSettingsLanguageChanged();
        });
    }
    if (!CommandLineLanguage.empty()) {
        if (Translation::Find(CommandLineLanguage)) {
            overrideCode = CommandLineLanguage;
            // The stored code is remembered as it is now, because a later difference from it is
            // how WantedCode notices a new choice.
            storedAtOverride = synchronizer ? synchronizer->GetLanguage() : std::string();
        } else {
            engine::Debug::LogWarning("TranslationManager: no language \"" + CommandLineLanguage +
                                      "\"; showing the stored one");
        }
    }
    SetLanguage(WantedCode());
}

void TranslationManager::OnDestroy() { Leave(); }

void TranslationManager::Leave() {
    // OnDestroy and the destructor both come here; the first run clears Instance, so the second
    // one stops at this line.
    if (Instance != this) return;
    Instance = nullptr;
    // The holder may already be gone with its world: only a live holder's synchronizer is touched.
    if (synchronizer && synchronizerOwner.Get()) synchronizer->OnDataChanged.RemoveListener(dataChangedToken);
    synchronizer = nullptr;
}

std::string TranslationManager::WantedCode() {
    std::string stored = synchronizer ? synchronizer->GetLanguage() : std::string();
    if (!overrideCode.empty()) {
        // With "de" stored and "en" on the command line, "en" is returned while the record still
        // says "de"; once it says "ua", the override is dropped and "ua" is returned.
        if (stored == storedAtOverride) return overrideCode;
        overrideCode.clear();  // the player picked a language since
    }
    return stored;
}

void TranslationManager::SetLanguage(const std::string& langCode) {
    if (const Translation* table = Translation::Find(langCode)) {
        Language = table;
        return;
    }
    // This runs again after each data change, so an unknown code is reported once until a
    // different unknown one arrives. An empty code keeps the current table without a warning.
    if (langCode.empty() || langCode == lastUnknownCode) return;
    lastUnknownCode = langCode;
    engine::Debug::LogWarning("TranslationManager: no language \"" + langCode + "\"; keeping \"" +
                              Current().langCode() + "\"");
}

void TranslationManager::OnSettingsLanguageChanged() {
    SetLanguage(WantedCode());
    OnLanguageChange.Invoke();
}

const Translation& TranslationManager::Current() const {
    return Language ? *Language : Translation::Default();
}

std::string TranslationManager::Translate(const std::string& group, const std::string& id) const {
    return Current().GetWord(group, id);
}

std::string TranslationManager::Word(const std::string& group, const std::string& id) {
    const Translation& table = Instance ? Instance->Current() : Translation::Default();
    return table.GetWord(group, id);
}

std::string TranslationManager::Word(const std::string& group, const std::string& id,
                                     const std::string& value) {
    return FormatText(Word(group, id), {value});
}

std::string TranslationManager::CurrentCode() {
    return Instance ? Instance->Current().langCode() : Translation::Default().langCode();
}

void TranslationManager::ChangeLanguage(const std::string& langCode) {
    TranslationManager* manager = Instance;
    // Without this, picking the language that is already stored would leave it equal to
    // storedAtOverride, and the command line's language would stay on screen.
    if (manager) manager->overrideCode.clear();  // a choice of the player outranks the command line
    if (manager && manager->synchronizer) {
        // Saving raises the record's data-changed event, which re-applies and redraws.
        manager->synchronizer->SetLanguage(langCode);
        return;
    }
    if (SynchronizersBase* holder = SynchronizersBase::Instance)
        if (holder->settingsSynchronizer) holder->settingsSynchronizer->SetLanguage(langCode);
    if (manager) {
        // Without a synchronizer WantedCode reads the stored code as empty. Clearing
        // storedAtOverride makes the two equal, so the override is returned and the choice takes
        // effect.
        manager->overrideCode = langCode;
        manager->storedAtOverride.clear();
        manager->OnSettingsLanguageChanged();
    }
}

std::string FormatText(std::string text, std::initializer_list<std::string> values) {
    size_t index = 0;
    // The search resumes behind each inserted value, so a value that contains its own mark cannot
    // cause an endless loop. Marks of later values are still replaced inside earlier ones: "{0}"
    // with the values "{1}" and "x" becomes "{1}" and then "x".
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace game
