#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "game/menus/screens/one_play_room.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace game {

/// The level-up room: shows the new level and pays its prize (coins, and a gem for every three
/// levels) when it is played, to a fanfare.
class OnePlayLevelUp : public OnePlayRoom {
public:
    engine::Ref<engine::Text> labelLevel;
    engine::Ref<engine::Text> labelCoins;
    engine::Ref<engine::Text> labelGems;
    std::shared_ptr<engine::AudioClip> player;

    void Play() override;
    const char* TypeName() const override { return "OnePlayLevelUp"; }
    static void Describe(engine::TypeDescriptor<OnePlayLevelUp>& d);
};

}  // namespace game
