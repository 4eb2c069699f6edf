/*
 * Works out the combined effect of the canvas groups on an object and its ancestors. The three
 * queries share one upward walk and compute their answer afresh on each call, so a changed group
 * counts at once.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {
// Walks the groups from the object up, stopping after a group that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
    for (const GameObject* o = object; o; o = o->GetParent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group has no effect of its own and does not stop the walk either.
            if (!g->IsEnabled()) continue;
            f(*g);
            // Only noted here, so other groups on the same object still count before the walk
            // ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
    // With no groups the answer is 1. Each alpha is clamped on its own, so a 2 cannot cancel a 0.5
    // above it; two nested groups at 0.5 give 0.25.
    float a = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) { a *= Mathf::Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

void CanvasGroup::Describe(TypeDescriptor<CanvasGroup>& d) {
    d.Field("alpha", &CanvasGroup::alpha);
    d.Field("interactable", &CanvasGroup::interactable);
    d.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    d.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
