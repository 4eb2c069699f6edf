/*
 * Keeps one process-wide list of synchronizer factories, in load order from the moment each is
 * inserted, so readers need no sorting step.
 */
#include "game/persistence/synchronizer_registry.h"

#include <algorithm>

#include "game/persistence/abstract_data_synchronizer.h"

namespace game {
namespace {
std::vector<SynchronizerRegistry::Entry>& entries() {
    // Built on first use, because registrars in other source files run during static
    // initialization, whose order across files is unspecified.
    static std::vector<SynchronizerRegistry::Entry> list;
    return list;
}
}  // namespace

void SynchronizerRegistry::Register(Entry entry) {
    auto& list = entries();
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](SyncOrder order, const Entry& e) { return order < e.order; });
    list.insert(at, std::move(entry));
}

const std::vector<SynchronizerRegistry::Entry>& SynchronizerRegistry::Entries() { return entries(); }

}  // namespace game
