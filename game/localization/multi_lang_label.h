#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class TranslationManager;

/// Binds the text label of its object to one group and key of the text tables and redraws it
/// whenever the language may have changed. An unwrapped label shrinks its text to fit its box.
class MultiLangLabel : public engine::Component {
public:
    /// The group and key of the label's text, set on the interface templates.
    std::string Group;
    std::string VarName;
    /// Optional composition: "{0}" stands for the looked-up text and "{1}" for Argument ("{0} {1}"
    /// makes "Level 3"). Empty shows the text alone.
    std::string Format;
    std::string Argument;

    /// The text label of the same object, looked up when the component is created.
    engine::Ref<engine::Text> label;

    /// With a live manager: redraws on every language change, and at once. Without one the label
    /// keeps the text authored on its template.
    void Subscribe();
    /// Sets the label's text in the current language (English without a manager).
    void Render();
    void Unsubscribe();
    /// Binds the label to another text and redraws it.
    void SetKey(const std::string& group, const std::string& varName);
    /// Binds the label to a text composed with a value (see Format) and redraws it.
    void SetComposed(const std::string& group, const std::string& varName, const std::string& format,
                     const std::string& argument);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MultiLangLabel"; }
    static void Describe(engine::TypeDescriptor<MultiLangLabel>& d);

private:
    engine::Ref<TranslationManager> manager;
    int token = 0;
};

}  // namespace game
