#pragma once

#include "game/control/control_type.h"

namespace game {

class PlayerView;

/// Base of every human player's driver (touch sticks, keyboard and mouse, game controller): it
/// claims a player view for its unit when it starts, keeps the battle's count of player-driven
/// units, and feeds the view's health bar. A unit that finds no free view is removed.
class PlayerInputCore : public ControlType {
public:
    /// Which player drives the unit: 0 for player 1, 1 for player 2. Chosen when the driver is
    /// attached (PlayerInputSettings); the view is still the next free one when it starts.
    int Seat = 0;

    /// The view this driver uses; none when no view was free.
    virtual PlayerView* playerView() const = 0;
    virtual void playerView(PlayerView* view) = 0;
    /// Refreshes the view from the body.
    virtual void UpdateUI() = 0;

    /// True when the driver has a view; otherwise logs "There is no view for player, unit
    /// deleted!", destroys the unit and answers false.
    bool IsViewExists();

    bool IsPlayerInput() const override { return true; }
    void OnDestroy() final;

protected:
    /// The control start-up, then: one more player unit, the next free view (now following this
    /// unit) with its markers, and the health bar.
    void StartUp() override;
    /// Run when the driver is destroyed: gives the view back and lowers the player count.
    virtual void DestroyStep();
    /// The health bar from the body's copy: current health over the level-0 health.
    void ShowHealth();

private:
    bool counted = false;
};

}  // namespace game
