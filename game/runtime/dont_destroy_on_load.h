#pragma once

#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps its scene object alive across scene changes; loading the first scene again destroys the
/// second copy instead of keeping two.
class DontDestroyOnLoad : public engine::Component {
public:
    /// Ids of the persistent objects already kept in this process; only grows.
    static std::vector<int> instances;
    static int lastID;

    /// This persistent object's identity, authored (distinct within one scene).
    int _id = 0;
    bool persisted = false;

    void Awake() override;
    const char* TypeName() const override { return "DontDestroyOnLoad"; }
    static void Describe(engine::TypeDescriptor<DontDestroyOnLoad>& d);
};

}  // namespace game
