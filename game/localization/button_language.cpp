/*
 * Turns a language code or an index into an entry of the languages list and puts that entry's
 * picture on the button. SetLang and Next both go through Select, which keeps ID in range, copies
 * the entry into current and then draws it.
 */
#include "game/localization/button_language.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/ui/image.h"

namespace game {

void LangImgGroup::Describe(engine::TypeDescriptor<LangImgGroup>& d) {
    d.Field("Name", &LangImgGroup::Name);
    d.Field("LangCode", &LangImgGroup::LangCode);
    d.Field("Img", &LangImgGroup::Img);
}

void ButtonLanguage::Describe(engine::TypeDescriptor<ButtonLanguage>& d) {
    d.Field("image", &ButtonLanguage::image);
    d.Field("languages", &ButtonLanguage::languages);
}
REGISTER_COMPONENT(ButtonLanguage);

void ButtonLanguage::SetLang(const std::string& langCode) {
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].LangCode == langCode) {
            Select(int(i));
            return;
        }
}

void ButtonLanguage::Select(int id) {
    // A button without languages has nothing to select.
    if (languages.empty()) return;
    // With four entries, Next from ID 3 asks for 4, which wraps to 0, and an id of -1 becomes 3.
    ID = id;
    if (ID < 0) ID = int(languages.size()) - 1;
    if (ID >= int(languages.size())) ID = 0;
    current = languages[size_t(ID)];
    Render();
}

void ButtonLanguage::Render() {
    engine::Image* target = image.Get();
    if (target && current) target->sprite = current->Img;
}

std::string ButtonLanguage::Next() {
    Select(ID + 1);
    return current ? current->LangCode : std::string();
}

}  // namespace game
