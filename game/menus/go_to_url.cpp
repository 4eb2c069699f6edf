/*
 * Opens the authored address when the button on the same object is pressed; without a button,
 * OpenUrl can still be called directly.
 */
#include "game/menus/go_to_url.h"

#include "engine/core/url_opener.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace game {

void GoToURL::Describe(engine::TypeDescriptor<GoToURL>& d) { d.Field("URL", &GoToURL::URL); }
REGISTER_COMPONENT(GoToURL);

void GoToURL::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // Checked at each press, in case the component has gone.
        engine::Ref<GoToURL> self(this);
        button->onClick.AddListener([self] {
            if (GoToURL* g = self.Get()) g->OpenUrl();
        });
    }
}

bool GoToURL::OpenUrl() { return engine::UrlOpener::Open(URL); }

}  // namespace game
