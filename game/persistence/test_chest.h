#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

class Chest;

/// A developer's helper for scenes: queues its chest when it starts and logs the first queued
/// chest, to try the chest screens without winning one.
class TestChest : public engine::Component {
public:
    std::shared_ptr<Chest> chest;

    void Start() override;
    const char* TypeName() const override { return "TestChest"; }
    static void Describe(engine::TypeDescriptor<TestChest>& d);
};

}  // namespace game
