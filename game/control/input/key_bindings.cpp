#include "game/control/input/key_bindings.h"

#include "engine/input/key_names.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {
namespace {

// "None" is a real choice (no second fire key); any other unknown name keeps the first key.
void Take(const std::string& name, engine::KeyCode& key) {
    engine::KeyCode saved = engine::KeyNames::FromName(name);
    if (saved != engine::KeyCode::None || name == "None") key = saved;
}

}  // namespace

KeyBindings KeyBindings::FromRecord(const PlayerKeysData& record, int player) {
    KeyBindings keys = Defaults(player);
    Take(record.Forward, keys.forward);
    Take(record.Left, keys.left);
    Take(record.Right, keys.right);
    Take(record.Back, keys.back);
    Take(record.Fire, keys.fire);
    Take(record.FireAlt, keys.fireAlt);
    // A driving key lost to a damaged file would leave the unit unable to move.
    const KeyBindings first = Defaults(player);
    if (keys.forward == engine::KeyCode::None) keys.forward = first.forward;
    if (keys.left == engine::KeyCode::None) keys.left = first.left;
    if (keys.right == engine::KeyCode::None) keys.right = first.right;
    return keys;
}

PlayerKeysData KeyBindings::ToRecord(const KeyBindings& keys) {
    return {engine::KeyNames::Name(keys.forward), engine::KeyNames::Name(keys.left),
            engine::KeyNames::Name(keys.right),   engine::KeyNames::Name(keys.back),
            engine::KeyNames::Name(keys.fire),    engine::KeyNames::Name(keys.fireAlt)};
}

KeyBindings KeyBindings::Saved(int player) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    PlayerPrefsSynchronizer* prefs = holder ? holder->Get<PlayerPrefsSynchronizer>() : nullptr;
    if (!prefs) return Defaults(player);
    return FromRecord(prefs->GetKeys(player), player);
}

}  // namespace game
