#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// On the first scene: installs the Caesar cipher for every save file when it comes alive. It must
/// come alive before the synchronizer holder reads the first record.
class SystemConfig : public engine::Component {
public:
    void Awake() override;
    const char* TypeName() const override { return "SystemConfig"; }
    static void Describe(engine::TypeDescriptor<SystemConfig>& d);
};

}  // namespace game
