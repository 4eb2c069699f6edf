#pragma once

#include "engine/ui/event.h"

namespace game::Varnok::AchievementSystem {

/// Marks a holder of achievement progress; no rule calls it.
class IAchievementSaver {
public:
    virtual ~IAchievementSaver() = default;
};

/// What every achievement event shares: after its listeners ran it saves all achievement
/// progress, unless saveOnCall is off.
class EventParent {
public:
    virtual ~EventParent() = default;
    IAchievementSaver* saver = nullptr;
    bool saveOnCall = true;

    /// Writes the achievement progress when saveOnCall is on and the synchronizer holder exists.
    void SaveProgress();
};

/// A named game event (an enemy killed, coins collected) with the achievements listening to it;
/// AchievementEvent<> carries no argument, AchievementEvent<int> the amount, and so on.
template <class... T>
class AchievementEvent : public EventParent {
public:
    engine::Event<T...> Event;

    void Invoke(T... a) {
        Event.Invoke(a...);
        SaveProgress();
    }
};

}  // namespace game::Varnok::AchievementSystem
