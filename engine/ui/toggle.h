#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Toggle;

/// Makes its toggles a set of choices: turning one on turns the others off.
class ToggleGroup : public Component {
public:
    /// Whether the last toggle that is on may be turned off by tapping it.
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles; }

    const char* TypeName() const override { return "ToggleGroup"; }
    static void Describe(TypeDescriptor<ToggleGroup>& d);

private:
    friend class Toggle;
    std::vector<Toggle*> toggles;
};

/// A check box: a tap flips isOn; its check mark graphic shows while on.
class Toggle : public Selectable {
public:
    bool isOn = false;
    /// The check mark, enabled while on.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    /// Sets the state, raising onValueChanged when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    const char* TypeName() const override { return "Toggle"; }
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Toggle() override;
    static void Describe(TypeDescriptor<Toggle>& d);

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    void Join();
    void Leave();
    ToggleGroup* joined = nullptr;
    Ref<ToggleGroup> joinedRef;
};

}  // namespace engine
