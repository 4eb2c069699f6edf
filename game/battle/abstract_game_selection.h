#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/game_enums.h"

namespace game {

/// A menu choice that writes one value into the game state when selected; it listens to the
/// Button on its object.
class AbstractGameSelection : public engine::Component {
public:
    virtual void Select() = 0;
    void Awake() override;
};

/// Chooses the unit kind of the next battle.
class MinigameSelection : public AbstractGameSelection {
public:
    GameType minigame = GameType::Tanks;
    void Select() override;
    const char* TypeName() const override { return "MinigameSelection"; }
    static void Describe(engine::TypeDescriptor<MinigameSelection>& d);
};

/// Chooses the game mode (and a fresh rules object for it).
class GameModeSelection : public AbstractGameSelection {
public:
    GameMode gameMode = GameMode::Battle;
    void Select() override;
    const char* TypeName() const override { return "GameModeSelection"; }
    static void Describe(engine::TypeDescriptor<GameModeSelection>& d);
};

/// Chooses one player or two on a shared screen.
class PlayerModeSelection : public AbstractGameSelection {
public:
    PlayerMode playerMode = PlayerMode::Single;
    void Select() override;
    const char* TypeName() const override { return "PlayerModeSelection"; }
    static void Describe(engine::TypeDescriptor<PlayerModeSelection>& d);
};

}  // namespace game
