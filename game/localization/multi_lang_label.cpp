#include "game/localization/multi_lang_label.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"

namespace game {

void MultiLangLabel::Describe(engine::TypeDescriptor<MultiLangLabel>& d) {
    d.Field("Group", &MultiLangLabel::Group);
    d.Field("VarName", &MultiLangLabel::VarName);
    d.Field("Format", &MultiLangLabel::Format);
    d.Field("Argument", &MultiLangLabel::Argument);
}
REGISTER_COMPONENT(MultiLangLabel);

void MultiLangLabel::Awake() {
    label = gameObject()->GetComponent<engine::Text>();
    // Boxes are laid out for the English text; a longer translation shrinks to fit.
    if (engine::Text* text = label.Get()) text->bestFit = true;
    Subscribe();
}

void MultiLangLabel::OnDestroy() { Unsubscribe(); }

void MultiLangLabel::Subscribe() {
    TranslationManager* live = TranslationManager::Instance;
    if (!live) return;
    // Already subscribed to this manager, so a redraw is enough; a second listener would overwrite
    // token and the first could no longer be removed.
    if (manager.Get() == live) {
        Render();
        return;
    }
    // A token belongs to the manager that issued it, so it is given back before manager is
    // replaced.
    Unsubscribe();
    manager = live;
    // The listener resolves a reference on each call instead of capturing this, so a notification
    // that outlives the label does nothing.
    engine::Ref<MultiLangLabel> self(this);
    token = live->Subscribe([self] {
        if (MultiLangLabel* l = self.Get()) l->Render();
    });
    Render();
}

void MultiLangLabel::Unsubscribe() {
    if (TranslationManager* m = manager.Get()) m->Unsubscribe(token);
    manager.Reset();
    token = 0;
}

void MultiLangLabel::Render() {
    engine::Text* text = label.Get();
    if (!text && gameObject()) {
        // The label may have been added after this component.
        label = gameObject()->GetComponent<engine::Text>();
        text = label.Get();
    }
    // A label made in code gets its key just after it is added: until then it has nothing to
    // look up.
    if (!text || (Group.empty() && VarName.empty())) return;
    std::string word = TranslationManager::Word(Group, VarName);
    text->text = Format.empty() ? word : FormatText(Format, {word, Argument});
}

void MultiLangLabel::SetKey(const std::string& group, const std::string& varName) {
    SetComposed(group, varName, "", "");
}

void MultiLangLabel::SetComposed(const std::string& group, const std::string& varName,
                                 const std::string& format, const std::string& argument) {
    Group = group;
    VarName = varName;
    Format = format;
    Argument = argument;
    Subscribe();
    // Subscribe returns before drawing when no manager is live, so the new text is drawn here.
    if (!manager.Get()) Render();
}

}  // namespace game
