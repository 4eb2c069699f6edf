#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

/// Fades and locks a whole part of the interface: its alpha multiplies into every element
/// below it; not interactable disables the controls below; not blocking raycasts lets pointers
/// pass through to whatever is underneath (or to the battlefield).
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups above this one no longer apply below it.
    bool ignoreParentGroups = false;

    /// The product of the alphas of the groups on the object and above it.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);

    const char* TypeName() const override { return "CanvasGroup"; }
    static void Describe(TypeDescriptor<CanvasGroup>& d);
};

}  // namespace engine
