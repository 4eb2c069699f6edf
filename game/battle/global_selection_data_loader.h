#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/runtime/map_preview.h"

namespace game {

class Unit;

/// Gathers, once before the selection screen's first frame, what the player may choose: the
/// owned units of the current kind and the kind's maps, and tells the screen's listeners.
class GlobalSelectionDataLoader : public engine::Component {
public:
    using SelectionListener =
        std::function<void(const std::vector<std::shared_ptr<Unit>>&, const std::vector<MapPreview>&)>;

    static GlobalSelectionDataLoader* Instance;

    std::vector<std::shared_ptr<Unit>> avaliableUnits;
    std::vector<MapPreview> avaliableMaps;

    /// Listeners subscribe when they are created, before the lists are gathered; answers a token.
    int AddSelectionListener(SelectionListener listener);
    void RemoveSelectionListener(int token);

    /// Gathers both lists and raises the selection event.
    void OnGameSelected();

    ~GlobalSelectionDataLoader() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "GlobalSelectionDataLoader"; }
    static void Describe(engine::TypeDescriptor<GlobalSelectionDataLoader>& d);

private:
    std::vector<std::pair<int, SelectionListener>> listeners;
    int nextToken = 1;
};

/// Subscribes a component's handler to the loader of its scene, and unsubscribes it when the
/// component goes. Keep one per listening component.
class SelectionSubscription {
public:
    void Subscribe(engine::Component* owner, GlobalSelectionDataLoader::SelectionListener listener);
    void Unsubscribe();

private:
    engine::Ref<GlobalSelectionDataLoader> loader;
    int token = 0;
};

}  // namespace game
