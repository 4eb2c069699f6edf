#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/runtime/map_preview.h"

namespace engine {
class GameObject;
}

namespace game {

class Unit;
class UnitSelectionManager;

/// Pages through a list of choices, showing the chosen entry's card under cardPlace. Paging wraps
/// around at both ends.
class UISelector : public engine::Component {
public:
    /// Index of the entry shown.
    int arrID = 0;
    engine::Ref<engine::GameObject> cardPlace;
    engine::Ref<UnitSelectionManager> manager;

    virtual void Render() = 0;
    virtual void Select() = 0;
    void SetPrevious();
    void SetNext();
    void Clear();
    static void Describe(engine::TypeDescriptor<UISelector>& d);

protected:
    /// Wraps arrID into [0, n); false when there is nothing to choose.
    bool Wrap(int n);
    /// Destroys what the card place holds now.
    void ClearCardPlace();
};

/// Chooses one player's unit among the owned units of the kind.
class UnitSelector : public UISelector {
public:
    std::shared_ptr<Unit> selected;

    void Render() override;
    void Select() override;
    const char* TypeName() const override { return "UnitSelector"; }
    static void Describe(engine::TypeDescriptor<UnitSelector>& d);
};

/// Chooses the map of the next battle among the kind's maps.
class MapSelector : public UISelector {
public:
    MapPreview selected;

    void Render() override;
    void Select() override;
    const char* TypeName() const override { return "MapSelector"; }
    static void Describe(engine::TypeDescriptor<MapSelector>& d);
};

/// Binds a Button to a selector's paging: direction -1 pages back, 1 forward.
class SelectorArrow : public engine::Component {
public:
    engine::Ref<UISelector> selector;
    int direction = 1;

    void Awake() override;
    const char* TypeName() const override { return "SelectorArrow"; }
    static void Describe(engine::TypeDescriptor<SelectorArrow>& d);
};

}  // namespace game
