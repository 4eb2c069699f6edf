#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/routine.h"
#include "game/menus/screens/one_play_room.h"
#include "game/persistence/chest_loot_setup.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Template;
class Text;
}  // namespace engine

namespace game {

/// The chest-opening room: the ready first chest wobbles, then bursts into its prize tiles,
/// which are credited in one commit; a ray effect turns behind them until the player leaves.
class OnePlayChestOpen : public OnePlayRoom {
public:
    /// Where the prize tiles go.
    engine::Ref<engine::GameObject> cardsContainer;
    std::shared_ptr<engine::Template> prizeTemplate;
    engine::Ref<engine::GameObject> buttonOk;
    engine::Ref<engine::Image> chest;
    engine::Ref<engine::Text> chestName;
    engine::Ref<engine::GameObject> rotateEffect;
    std::shared_ptr<engine::AudioClip> source;
    bool startRotating = false;
    /// Seconds of game time the chest wobbles before it opens.
    float openDelay = 1.5f;
    /// Canvas units between the centres of two prize tiles.
    float tileSpacing = 190.0f;
    /// What the opening gave (empty until it opened).
    ChestLootSetup::Loot loot;

    void Play() override;
    void Awake() override;
    void Update() override;
    const char* TypeName() const override { return "OnePlayChestOpen"; }
    static void Describe(engine::TypeDescriptor<OnePlayChestOpen>& d);

private:
    engine::Routine OpenAfterWobble();
    void Open();
};

}  // namespace game
