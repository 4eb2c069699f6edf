// Only the enums' own headers are included here: a file that reads one of them from authored data
// must know its names without also remembering a separate names header.
#include <gtest/gtest.h>

#include "engine/reflect/reflect.h"
#include "game/battle/game_enums.h"
#include "game/battle/game_type.h"
#include "game/units/card_type.h"
#include "game/units/shoot_type.h"

namespace game {
namespace {

struct AuthoredChoice {
    GameType kind = GameType::Tanks;
    GameMode mode = GameMode::Battle;
    PlayerMode players = PlayerMode::Single;
    CardType rarity = CardType::Common;
    ShootType gun = ShootType::Default;
    static void Describe(engine::TypeDescriptor<AuthoredChoice>& d) {
        d.Field("kind", &AuthoredChoice::kind);
        d.Field("mode", &AuthoredChoice::mode);
        d.Field("players", &AuthoredChoice::players);
        d.Field("rarity", &AuthoredChoice::rarity);
        d.Field("gun", &AuthoredChoice::gun);
    }
};

TEST(EnumNames, AnEnumsHeaderAloneReadsItsNames) {
    AuthoredChoice c;
    engine::ReadContext ctx;
    engine::ReadRecord(engine::Json::parse(R"({"kind": "Ships", "mode": "Survival", "players": "Dual",
        "rarity": "Legendary", "gun": "Sniper"})"),
                       c, ctx);
    EXPECT_TRUE(ctx.Errors().empty()) << ctx.Errors().front();
    EXPECT_EQ(c.kind, GameType::Ships);
    EXPECT_EQ(c.mode, GameMode::Survival);
    EXPECT_EQ(c.players, PlayerMode::Dual);
    EXPECT_EQ(c.rarity, CardType::Legendary);
    EXPECT_EQ(c.gun, ShootType::Sniper);
}

}  // namespace
}  // namespace game
