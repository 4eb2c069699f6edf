#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/persistence/data_changed_event.h"

namespace game {

class SettingsSynchronizer;
class SynchronizersBase;
class Translation;

/// Holds the interface language. It follows the language stored in the settings record and tells
/// the labels when the language may have changed (after every settings save). One instance serves
/// the whole game; it lives on the first scene's persistent object.
class TranslationManager : public engine::Component {
public:
    ~TranslationManager() override;

    /// The live manager, or nullptr.
    static TranslationManager* Instance;
    /// A language code given on the command line: shown instead of the stored language, without
    /// changing the settings, until the player picks a language. Empty: none.
    static std::string CommandLineLanguage;

    /// The settings record's loader and saver, or nullptr without a holder of synchronizers.
    SettingsSynchronizer* synchronizer = nullptr;
    /// The current table; nullptr until a code matched a table.
    const Translation* Language = nullptr;
    /// Raised after every re-application of the stored language.
    DataChangedEvent OnLanguageChange;

    /// Makes the first table whose code is langCode the current one; an unknown code changes nothing.
    void SetLanguage(const std::string& langCode);
    /// Re-applies the stored language, then raises OnLanguageChange.
    void OnSettingsLanguageChanged();
    /// The text of id in group in the current language ("undefined" when missing).
    std::string Translate(const std::string& group, const std::string& id) const;
    /// Adds a listener of OnLanguageChange; returns its token.
    int Subscribe(std::function<void()> listener) {
        return OnLanguageChange.AddListener(std::move(listener));
    }
    void Unsubscribe(int token) { OnLanguageChange.RemoveListener(token); }
    /// The table lookups answer from: the current language, or English while none has matched.
    const Translation& Current() const;

    /// The manager's text of id in group, or the English one when no manager is live. For code
    /// that composes its own texts.
    static std::string Word(const std::string& group, const std::string& id);
    /// Word with "{0}" in the text replaced by value.
    static std::string Word(const std::string& group, const std::string& id, const std::string& value);
    /// The code of the language shown ("en" without a manager).
    static std::string CurrentCode();
    /// The player picked a language: it is stored in the settings record (saved at once) and
    /// every label redraws. Without a settings record it is shown for this run only.
    static void ChangeLanguage(const std::string& langCode);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TranslationManager"; }
    static void Describe(engine::TypeDescriptor<TranslationManager>& d);

private:
    /// The stored code, or the command line's while the stored code is the one it overrode.
    std::string WantedCode();
    void Leave();
    engine::Ref<SynchronizersBase> synchronizerOwner;
    int dataChangedToken = 0;
    std::string overrideCode;
    std::string storedAtOverride;
    std::string lastUnknownCode;
};

/// Replaces "{0}", "{1}", ... in text by the values in order.
std::string FormatText(std::string text, std::initializer_list<std::string> values);

}  // namespace game
