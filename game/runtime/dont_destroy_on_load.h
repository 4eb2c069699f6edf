#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps its scene object alive across scene changes; loading the first scene again destroys the
/// second copy instead of keeping two.
class DontDestroyOnLoad : public engine::Component {
public:
    /// Ids of the persistent objects kept now. An id whose object is gone (its world was
    /// dropped) is forgotten, so a later world in the same process keeps its own copy.
    static std::vector<int> instances;
    static int lastID;

    /// This persistent object's identity, authored (distinct within one scene).
    int _id = 0;
    bool persisted = false;

    void Awake() override;

private:
    /// The kept object of each entry of instances, in the same order.
    static std::vector<engine::Ref<engine::GameObject>> keptObjects;
    static void ForgetGone();

public:
    const char* TypeName() const override { return "DontDestroyOnLoad"; }
    static void Describe(engine::TypeDescriptor<DontDestroyOnLoad>& d);
};

}  // namespace game
