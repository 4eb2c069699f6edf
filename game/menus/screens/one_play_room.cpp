/*
 * Chooses which one-play room the scene shows. Start collects the rooms under all scene roots,
 * switches them off, then activates, focuses and plays the first whose type matches the one
 * OnePlaySceneSwitch asks for.
 */
#include "game/menus/screens/one_play_room.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/ui_fx/scr_menu_slide.h"

namespace game {

// Authored as "roomType": "type" names a component's kind in scene files.
void OnePlayRoom::Describe(engine::TypeDescriptor<OnePlayRoom>& d) {
    d.Field("roomType", &OnePlayRoom::type);
}

void OnePlaySceneManager::Describe(engine::TypeDescriptor<OnePlaySceneManager>&) {}
REGISTER_COMPONENT(OnePlaySceneManager);

void OnePlaySceneManager::Start() {
    roomList.clear();
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    std::vector<OnePlayRoom*> rooms;
    for (auto& root : world->SceneRoots())
        for (OnePlayRoom* r : root->GetComponentsInChildren<OnePlayRoom>(true)) rooms.push_back(r);
    for (OnePlayRoom* r : rooms) {
        roomList.emplace_back(r);
        // All rooms go off before one is chosen, so without a switch or a match none is left
        // showing.
        r->gameObject()->SetActive(false);
    }
    if (!OnePlaySceneSwitch::Instance) return;
    const OnePlayRoomType wanted = OnePlaySceneSwitch::Instance->GetRoom();
    for (OnePlayRoom* r : rooms) {
        if (r->type != wanted) continue;
        // Switched on before Play, which may start a coroutine on the room, as the chest room
        // does.
        r->gameObject()->SetActive(true);
        if (scrMenuSlide::Instance) scrMenuSlide::Instance->FocusOn(r->gameObject());
        played = r;
        r->Play();
        // Stops at the first match, so a second room of the same type stays off and its Play,
        // which may pay a reward, is not run.
        return;
    }
}

}  // namespace game
