#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/button_goto_scene.h"
#include "game/battle/game_enums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TeamMembersManager;
class UnitSelectionManager;

/// One selection screen for every mode: before the first frame it shows the parts the chosen
/// mode and player count use (the campaign preview or the custom sides, the second player's
/// selector and the sides switch, the map selector) and titles the screen.
class SelectionScreen : public engine::Component {
public:
    engine::Ref<engine::GameObject> campaignPanel;
    engine::Ref<engine::GameObject> customPanel;
    engine::Ref<engine::GameObject> survivalPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> mapPanel;
    engine::Ref<engine::GameObject> player2Panel;
    engine::Ref<engine::GameObject> sidesPanel;
    engine::Ref<engine::Text> title;
    /// Its second player's selector is dropped in a one-player game, so no name is written for it.
    engine::Ref<UnitSelectionManager> selection;

    void Awake() override;
    const char* TypeName() const override { return "SelectionScreen"; }
    static void Describe(engine::TypeDescriptor<SelectionScreen>& d);
};

/// The selection screen's start button: accepts the units and the map, makes the custom sides'
/// forces in a custom battle, then loads the battle scene.
class ButtonStartBattle : public ButtonGotoScene {
public:
    engine::Ref<UnitSelectionManager> selection;
    engine::Ref<TeamMembersManager> teams;

    void Click() override;
    const char* TypeName() const override { return "ButtonStartBattle"; }
    static void Describe(engine::TypeDescriptor<ButtonStartBattle>& d);
};

}  // namespace game
