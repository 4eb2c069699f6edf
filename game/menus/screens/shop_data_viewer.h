#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// The player's coins and gems on a screen, redrawn after every change of the progress record.
class ShopDataViewer : public engine::Component {
public:
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> gems;

    void Render();
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ShopDataViewer"; }
    static void Describe(engine::TypeDescriptor<ShopDataViewer>& d);

private:
    int token = 0;
};

}  // namespace game
