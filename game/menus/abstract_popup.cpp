/*
 * Ties a window's lifetime to the popup manager: Start opens it there, and OnDestroy closes it
 * again.
 */
#include "game/menus/abstract_popup.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/menus/popup_manager.h"

namespace game {

void AbstractPopup::Start() {
    if (PopupManager::Instance) {
        PopupManager::Instance->OpenWindow(this);
        registered = true;
    }
}

void AbstractPopup::OnDestroy() {
    // A window destroyed before Start, or started without a manager, was not opened there, so
    // registered keeps it from being closed there.
    if (registered && PopupManager::Instance) PopupManager::Instance->CloseWindow(this);
}

void AbstractPopup::Hide() { gameObject()->SetActive(false); }

void AbstractPopup::Close() {
    if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void PopupPanel::Describe(engine::TypeDescriptor<PopupPanel>&) {}
REGISTER_COMPONENT(PopupPanel);

}  // namespace game
