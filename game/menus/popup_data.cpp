/*
 * Lists the fields of the popup descriptions for the reflection system, each under the name of its
 * member. The derived descriptions take in the base's fields through Base, so popup and translate
 * are listed in one place.
 */
#include "game/menus/popup_data.h"

#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/resources/template.h"

namespace game {

void AbstractPopupData::Describe(engine::TypeDescriptor<AbstractPopupData>& d) {
    d.Field("popup", &AbstractPopupData::popup);
    d.Field("translate", &AbstractPopupData::translate);
}

// The Base call is the whole description, since a panel adds no fields.
void PopupPanelData::Describe(engine::TypeDescriptor<PopupPanelData>& d) { d.Base<AbstractPopupData>(); }

void PopupWindowData::Describe(engine::TypeDescriptor<PopupWindowData>& d) {
    d.Base<AbstractPopupData>();
    d.Field("topLabel", &PopupWindowData::topLabel);
    d.Field("buttonExit", &PopupWindowData::buttonExit);
    d.Field("infoLabel", &PopupWindowData::infoLabel);
    d.Field("buttonDecline", &PopupWindowData::buttonDecline);
    d.Field("buttonAccept", &PopupWindowData::buttonAccept);
    d.Field("buttonAlternate", &PopupWindowData::buttonAlternate);
}

}  // namespace game
