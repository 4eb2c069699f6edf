/*
 * Copies a popup button's record onto its widgets and stores the action to run when it is invoked.
 */
#include "game/ui_fx/button_ui.h"

#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// Event is not described in either type, so reflection does not know it and code must assign it.
void ButtonData::Describe(engine::TypeDescriptor<ButtonData>& d) {
    d.Field("Exists", &ButtonData::Exists);
    d.Field("Icon", &ButtonData::Icon);
    d.Field("Text", &ButtonData::Text);
}

void ButtonUI::Describe(engine::TypeDescriptor<ButtonUI>& d) {
    d.Field("Icon", &ButtonUI::Icon);
    d.Field("Text", &ButtonUI::Text);
}

void ButtonUI::Set(const ButtonData* d) {
    if (!d || !d->Exists) return;
    if (!d->Icon.IsEmpty())
        if (engine::Image* image = Icon.Get()) image->sprite = d->Icon;
    if (!d->Text.empty())
        if (engine::Text* label = Text.Get()) label->text = d->Text;
    // A record without an action leaves an earlier one in place.
    if (d->Event) Event = d->Event;
}

void ButtonUI::Invoke() const {
    if (Event) Event();
}

}  // namespace game
