/*
 * Keeps the choice of the next room in one live object and connects two listeners to it through
 * their function slots. Awake claims Instance and fills the slots; OnDestroy empties them again,
 * but only for the object that owns Instance. GoTo, ChooseRoomNamed and the button all write the
 * same room field, which has to be set before the scene that reads it starts.
 */
#include "game/menus/screens/one_play_scene_switch.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/battle/scene_switch.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/runtime/game_unfocus_listener.h"
#include "game/runtime/go_to_level_up_listener.h"

namespace game {

OnePlaySceneSwitch* OnePlaySceneSwitch::Instance = nullptr;

void OnePlaySceneSwitch::Describe(engine::TypeDescriptor<OnePlaySceneSwitch>& d) {
    d.Field("room", &OnePlaySceneSwitch::room);
}
REGISTER_COMPONENT(OnePlaySceneSwitch);

void OnePlaySceneSwitch::Awake() {
    if (Instance) return;
    Instance = this;
    GoToLevelUpListener::OpenLevelUpRoom = [] {
        if (Instance) Instance->GoTo(OnePlayRoomType::NewLevel);
    };
    GameUnfocusListener::ReloadChests = [] {
        SynchronizersBase* holder = SynchronizersBase::Instance;
        if (holder && holder->chestsSynchronizer) holder->chestsSynchronizer->Reload();
    };
}

void OnePlaySceneSwitch::OnDestroy() {
    // A second switch that never claimed Instance leaves here, so its end does not unhook the live
    // one.
    if (Instance != this) return;
    Instance = nullptr;
    GoToLevelUpListener::OpenLevelUpRoom = nullptr;
    GameUnfocusListener::ReloadChests = nullptr;
}

void OnePlaySceneSwitch::GoTo(OnePlayRoomType r) {
    room = r;
    SceneSwitch("OnePlayScene").LoadScene();
}

bool OnePlaySceneSwitch::ChooseRoomNamed(const std::string& name) {
    if (!Instance) return false;
    // The match is exact and case-sensitive, and an unknown name leaves the earlier choice in
    // place.
    if (name == "ChestOpen")
        Instance->room = OnePlayRoomType::ChestOpen;
    else if (name == "NewLevel")
        Instance->room = OnePlayRoomType::NewLevel;
    else
        return false;
    return true;
}

void ButtonOnePlay::Describe(engine::TypeDescriptor<ButtonOnePlay>& d) {
    d.Field("roomType", &ButtonOnePlay::roomType);
}
REGISTER_COMPONENT(ButtonOnePlay);

void ButtonOnePlay::Click() {
    if (OnePlaySceneSwitch::Instance) OnePlaySceneSwitch::Instance->SetRoom(roomType);
}

}  // namespace game
