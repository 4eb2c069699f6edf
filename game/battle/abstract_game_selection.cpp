/*
 * Turns menu button clicks into battle settings. Awake hooks the shared listener to the Button on
 * the same object, and a click runs the derived Select, which copies the component's described
 * field into GameInfo.
 */
#include "game/battle/abstract_game_selection.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/battle/game_info.h"
#include "game/battle/game_type_names.h"

namespace game {

void AbstractGameSelection::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a Ref instead of a raw pointer, so a click that arrives after this
        // component is gone finds null and does nothing.
        engine::Ref<AbstractGameSelection> self(this);
        button->onClick.AddListener([self] {
            if (AbstractGameSelection* s = self.Get()) s->Select();
        });
    }
}

void MinigameSelection::Describe(engine::TypeDescriptor<MinigameSelection>& d) {
    d.Field("minigame", &MinigameSelection::minigame);
}
REGISTER_COMPONENT(MinigameSelection);
void MinigameSelection::Select() { GameInfo::SetGameType(minigame); }

void GameModeSelection::Describe(engine::TypeDescriptor<GameModeSelection>& d) {
    d.Field("gameMode", &GameModeSelection::gameMode);
}
REGISTER_COMPONENT(GameModeSelection);
void GameModeSelection::Select() { GameInfo::SetGameMode(gameMode); }

void PlayerModeSelection::Describe(engine::TypeDescriptor<PlayerModeSelection>& d) {
    d.Field("playerMode", &PlayerModeSelection::playerMode);
}
REGISTER_COMPONENT(PlayerModeSelection);
// Written straight to the field, whereas the other two choices go through GameInfo setters.
void PlayerModeSelection::Select() { GameInfo::playerMode = playerMode; }

}  // namespace game
