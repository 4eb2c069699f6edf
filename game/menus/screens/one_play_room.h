#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/menus/screens/one_play_scene_switch.h"

namespace game {

/// One room of the one-play scene (a chest opening, a level-up); the scene plays the room the
/// switch asks for and keeps the others switched off.
class OnePlayRoom : public engine::Component {
public:
    OnePlayRoomType type = OnePlayRoomType::ChestOpen;
    /// Called once, when the scene chose this room.
    virtual void Play() = 0;
    static void Describe(engine::TypeDescriptor<OnePlayRoom>& d);
};

/// The one-play scene: before its first frame it switches every room off and plays the one the
/// switch asks for; without a switch, or with no room of that type, nothing is shown or played.
class OnePlaySceneManager : public engine::Component {
public:
    std::vector<engine::Ref<OnePlayRoom>> roomList;
    /// The room that was played, or none.
    engine::Ref<OnePlayRoom> played;

    void Start() override;
    const char* TypeName() const override { return "OnePlaySceneManager"; }
    static void Describe(engine::TypeDescriptor<OnePlaySceneManager>& d);
};

}  // namespace game
