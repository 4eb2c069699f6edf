#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/localization/lang_img_group.h"

namespace engine {
class Image;
}

namespace game {

/// The language button of the settings screen: shows the flag of the selected language and steps
/// to the next one. Storing the choice is the settings screen's part.
class ButtonLanguage : public engine::Component {
public:
    /// Shows the flag of the selected language.
    engine::Ref<engine::Image> image;
    /// The selectable languages in button order, authored on the template.
    std::vector<LangImgGroup> languages;
    /// Index of the selected entry.
    int ID = 0;
    /// The selected entry; none until SetLang or Next ran.
    std::optional<LangImgGroup> current;

    /// Selects the first entry of langCode; an unknown code changes nothing.
    void SetLang(const std::string& langCode);
    /// Selects entry id; below 0 is the last, past the end the first.
    void Select(int id);
    /// Shows the selected flag.
    void Render();
    /// Selects the next entry (the first after the last) and returns its code; "" with no entries.
    std::string Next();

    const char* TypeName() const override { return "ButtonLanguage"; }
    static void Describe(engine::TypeDescriptor<ButtonLanguage>& d);
};

}  // namespace game
