/*
 * Switches scenes by name, either on a button click or as soon as the component starts; both paths
 * end in SceneSwitch.
 */
#include "game/battle/button_goto_scene.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/battle/scene_switch.h"

namespace game {

void ButtonGotoScene::Describe(engine::TypeDescriptor<ButtonGotoScene>& d) {
    d.Field("SceneName", &ButtonGotoScene::SceneName);
}
REGISTER_COMPONENT(ButtonGotoScene);

void ButtonGotoScene::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a reference and checks it on each click, so a click after this
        // component is gone does nothing.
        engine::Ref<ButtonGotoScene> self(this);
        button->onClick.AddListener([self] {
            if (ButtonGotoScene* b = self.Get()) b->Click();
        });
    }
}

void ButtonGotoScene::Click() { SceneSwitch(SceneName).LoadScene(); }

void LoadSceneOnStart::Describe(engine::TypeDescriptor<LoadSceneOnStart>& d) {
    d.Field("SceneName", &LoadSceneOnStart::SceneName);
}
REGISTER_COMPONENT(LoadSceneOnStart);

void LoadSceneOnStart::Start() {
    // An empty name leaves the current scene running.
    if (!SceneName.empty()) SceneSwitch(SceneName).LoadScene();
}

}  // namespace game
