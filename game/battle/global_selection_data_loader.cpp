/*
 * Collects the owned units and the maps of the current game and passes both lists to the
 * subscribed listeners. Awake claims Instance and Start does the first round, so a listener has to
 * subscribe before Start to hear it; a later one waits for the next OnGameSelected.
 * SelectionSubscription keeps the loader and token needed to unsubscribe.
 */
#include "game/battle/global_selection_data_loader.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/game_info.h"
#include "game/persistence/units_manager.h"
#include "game/units/unit.h"

namespace game {

GlobalSelectionDataLoader* GlobalSelectionDataLoader::Instance = nullptr;

void GlobalSelectionDataLoader::Describe(engine::TypeDescriptor<GlobalSelectionDataLoader>&) {}
REGISTER_COMPONENT(GlobalSelectionDataLoader);

GlobalSelectionDataLoader::~GlobalSelectionDataLoader() {
    if (Instance == this) Instance = nullptr;
}

// The first loader to wake keeps Instance; a later one does not replace it.
void GlobalSelectionDataLoader::Awake() {
    if (!Instance) Instance = this;
}

void GlobalSelectionDataLoader::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GlobalSelectionDataLoader::Start() { OnGameSelected(); }

// Tokens count up from 1 and are not reused, so an old token cannot remove a newer listener, and 0
// matches none.
int GlobalSelectionDataLoader::AddSelectionListener(SelectionListener listener) {
    listeners.emplace_back(nextToken, std::move(listener));
    return nextToken++;
}

void GlobalSelectionDataLoader::RemoveSelectionListener(int token) {
    std::erase_if(listeners, [token](const auto& l) { return l.first == token; });
}

void GlobalSelectionDataLoader::OnGameSelected() {
    // Cleared before the game is checked, so with no current game the listeners receive two empty
    // lists.
    avaliableUnits.clear();
    avaliableMaps.clear();
    if (auto game = GameInfo::CurrentGame) {
        // The comparison is on the exact runtime type: a unit of a class derived from this one is
        // left out.
        const std::type_index kind = game->GetUnitType();
        for (auto& unit : UnitsManager::GetBoughtCards())
            if (unit && std::type_index(typeid(*unit)) == kind) avaliableUnits.push_back(unit);
        avaliableUnits = UnitsManager::SortByLevel(avaliableUnits);
        if (const std::vector<MapPreview>* maps = game->GetMapPreviews()) avaliableMaps = *maps;
    }
    // A listener may subscribe or unsubscribe while it is called, which would invalidate a loop
    // over the member. One removed during the round is still called from the copy.
    auto copy = listeners;
    for (auto& [token, listener] : copy) listener(avaliableUnits, avaliableMaps);
}

void SelectionSubscription::Subscribe(engine::Component*,
                                      GlobalSelectionDataLoader::SelectionListener listener) {
    // Drops the earlier subscription first, so subscribing twice does not leave two handlers
    // behind.
    Unsubscribe();
    GlobalSelectionDataLoader* l = GlobalSelectionDataLoader::Instance;
    if (!l) {
        // The loader may sit later in the scene than its listeners: find it before it has awoken.
        if (engine::Engine* world = engine::Engine::Current())
            l = world->FindObjectOfType<GlobalSelectionDataLoader>();
    }
    if (!l) return;
    loader = l;
    token = l->AddSelectionListener(std::move(listener));
}

void SelectionSubscription::Unsubscribe() {
    if (GlobalSelectionDataLoader* l = loader.Get()) l->RemoveSelectionListener(token);
    loader.Reset();
    token = 0;
}

}  // namespace game
