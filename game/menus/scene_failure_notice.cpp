/*
 * Turns the engine's scene-failed event into a popup. Awake subscribes and keeps the token,
 * OnDestroy unsubscribes with it, and Show fills a copy of the authored popup and hands it to the
 * popup manager.
 */
#include "game/menus/scene_failure_notice.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "game/localization/translation_manager.h"
#include "game/menus/popup_manager.h"

namespace game {

void SceneFailureNotice::Describe(engine::TypeDescriptor<SceneFailureNotice>& d) {
    d.Field("popup", &SceneFailureNotice::popup);
}
REGISTER_COMPONENT(SceneFailureNotice);

void SceneFailureNotice::Awake() {
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    engine::Ref<SceneFailureNotice> self(this);
    token = world->AddSceneFailedListener([self](const std::string&) {
        if (SceneFailureNotice* n = self.Get()) n->Show();
    });
}

void SceneFailureNotice::OnDestroy() {
    if (engine::Engine* world = engine::Engine::Current(); world && token)
        world->RemoveSceneFailedListener(token);
    // Zero stands for no subscription, so a second call would remove nothing.
    token = 0;
}

void SceneFailureNotice::Show() {
    PopupManager* manager = PopupManager::Instance;
    if (!manager) return;
    // Working on a copy keeps the authored record unchanged for the next failure.
    PopupWindowData shown = popup;
    // The texts set below are already in the player's language, so the window must not translate
    // them again.
    shown.translate = false;
    shown.topLabel = TranslationManager::Word("Help", "Label.SceneFailed");
    shown.infoLabel = TranslationManager::Word("Help", "Label.SceneFailed.Desc");
    shown.buttonAccept.Text = TranslationManager::Word("Popup", "Button.Ok");
    manager->CreatePopup(shown);
}

}  // namespace game
