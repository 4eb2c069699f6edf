#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// Turns a card over: its front (name, picture, main values) or its back (the other values and
/// the upgrade price). Bound to the card's face button.
class CardAnimController : public engine::Component {
public:
    engine::Ref<engine::GameObject> CardFront;
    engine::Ref<engine::GameObject> CardBack;
    bool frontIsOn = true;
    /// A locked card stays face up: there is nothing on its back to see yet.
    bool canRotate = true;

    /// Turns the card over (at once: the interface has no card animation).
    void RotateCard();
    /// Swaps which side is shown.
    void ChangeFacing();

    void Awake() override;
    const char* TypeName() const override { return "CardAnimController"; }
    static void Describe(engine::TypeDescriptor<CardAnimController>& d);
};

}  // namespace game
