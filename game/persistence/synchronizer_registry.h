#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AbstractDataSynchronizer;

/// The place of each record in the start-up load order.
enum class SyncOrder : int {
    ShopData = 0,
    Settings = 1,
    Achievements = 2,
    Chests = 3,
    Units = 4,
    Statistics = 5,
    DailyPrize = 6,
    PlayerPrefs = 7,
};

/// The synchronizer types the holder makes, in load order. A record joins with one line in its
/// synchronizer's .cpp:  REGISTER_SYNCHRONIZER(ChestsSynchronizer, SyncOrder::Chests);
class SynchronizerRegistry {
public:
    struct Entry {
        SyncOrder order;
        std::string name;
        std::function<std::unique_ptr<AbstractDataSynchronizer>()> make;
    };
    static void Register(Entry entry);
    /// Sorted by load order; entries of one order keep their registration order.
    static const std::vector<Entry>& Entries();
};

template <class T>
struct SynchronizerRegistrar {
    SynchronizerRegistrar(SyncOrder order, const char* name) {
        SynchronizerRegistry::Register({order, name, [] { return std::make_unique<T>(); }});
    }
};

}  // namespace game

#define REGISTER_SYNCHRONIZER(Type, Order) \
    static const ::game::SynchronizerRegistrar<Type> synchronizerRegistrar_##Type(Order, #Type)
