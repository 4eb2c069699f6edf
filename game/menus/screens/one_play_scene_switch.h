#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// The rooms of the one-play scene; one is played per visit.
enum class OnePlayRoomType { ChestOpen = 0, NewLevel = 1 };

/// Remembers which room the next one-play scene plays, and takes the player there. Lives on a
/// persistent object; the first one made while none is alive wins. While it lives, the level-up
/// listener sends the player to the level-up room and coming back to the game reloads the chests.
class OnePlaySceneSwitch : public engine::Component {
public:
    static OnePlaySceneSwitch* Instance;
    OnePlayRoomType room = OnePlayRoomType::ChestOpen;

    OnePlayRoomType GetRoom() const { return room; }
    void SetRoom(OnePlayRoomType r) { room = r; }
    /// Sets the room and loads "OnePlayScene".
    void GoTo(OnePlayRoomType r);
    /// Picks the next room by its name ("ChestOpen", "NewLevel") on the live switch; false for
    /// another name or without a switch.
    static bool ChooseRoomNamed(const std::string& name);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "OnePlaySceneSwitch"; }
    static void Describe(engine::TypeDescriptor<OnePlaySceneSwitch>& d);
};

/// Picks the room of the next one-play scene when its button is pressed (before the scene
/// button on the same object loads it).
class ButtonOnePlay : public engine::Component {
public:
    OnePlayRoomType roomType = OnePlayRoomType::ChestOpen;
    void Click();
    const char* TypeName() const override { return "ButtonOnePlay"; }
    static void Describe(engine::TypeDescriptor<ButtonOnePlay>& d);
};

}  // namespace game
