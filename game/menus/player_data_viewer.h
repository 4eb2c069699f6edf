#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_data_viewer.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The player's strip on the menus: level with the experience bar, the player's name, coins and
/// gems, redrawn whenever the progress record changes (a battle's pay, an upgrade, a purchase).
class PlayerDataViewer : public AbstractDataViewer {
public:
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Slider> levelBar;
    engine::Ref<engine::Text> levelProgressText;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> gems;
    /// The name set in the settings; a player who never set one reads the language's word for
    /// "Player".
    engine::Ref<engine::Text> playerName;

    void Render() override;
    void Start() override;
    const char* TypeName() const override { return "PlayerDataViewer"; }
    static void Describe(engine::TypeDescriptor<PlayerDataViewer>& d);
};

}  // namespace game
