#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_data_viewer.h"

namespace engine {
class Text;
}

namespace game {

/// The player's coins and gems on the shop, redrawn after every change of the progress record.
class ShopDataViewer : public AbstractDataViewer {
public:
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> gems;

    void Render() override;
    void Start() override;
    const char* TypeName() const override { return "ShopDataViewer"; }
    static void Describe(engine::TypeDescriptor<ShopDataViewer>& d);
};

}  // namespace game
