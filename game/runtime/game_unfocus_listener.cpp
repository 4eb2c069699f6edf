/*
 * On Awake this subscribes to the focus event of the GlobalGameEventSystem on the same object, and
 * when focus comes back it runs the ReloadChests hook if one is set.
 */
#include "game/runtime/game_unfocus_listener.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "game/runtime/global_game_event_system.h"

namespace game {

std::function<void()> GameUnfocusListener::ReloadChests;

void GameUnfocusListener::Describe(engine::TypeDescriptor<GameUnfocusListener>&) {}
REGISTER_COMPONENT(GameUnfocusListener);

void GameUnfocusListener::Awake() {
    if (auto* events = gameObject()->GetComponent<GlobalGameEventSystem>()) {
        // The callback holds a Ref instead of this, so an event raised after the component is gone
        // finds none.
        engine::Ref<GameUnfocusListener> self(this);
        events->OnGameFocus.AddListener([self](bool focus) {
            if (GameUnfocusListener* l = self.Get()) l->OnGameFocus(focus);
        });
    }
}

void GameUnfocusListener::OnGameFocus(bool currentFocus) {
    if (!currentFocus) return;
    engine::Debug::Log("Game focused !!!!!!!!");
    if (ReloadChests) ReloadChests();
}

}  // namespace game
