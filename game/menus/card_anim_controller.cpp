/*
 * Switches a card between its two side objects. A press on the button of the same object goes to
 * RotateCard, which obeys canRotate, while ChangeFacing swaps unconditionally.
 */
#include "game/menus/card_anim_controller.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace game {

void CardAnimController::Describe(engine::TypeDescriptor<CardAnimController>& d) {
    d.Field("CardFront", &CardAnimController::CardFront);
    d.Field("CardBack", &CardAnimController::CardBack);
}
REGISTER_COMPONENT(CardAnimController);

void CardAnimController::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<CardAnimController> self(this);
        button->onClick.AddListener([self] {
            if (CardAnimController* c = self.Get()) c->RotateCard();
        });
    }
}

void CardAnimController::RotateCard() {
    if (canRotate) ChangeFacing();
}

// Both sides are set from the flag, so they stay opposite. Nothing applies frontIsOn before the
// first swap, so the objects should start with the front active.
void CardAnimController::ChangeFacing() {
    frontIsOn = !frontIsOn;
    if (engine::GameObject* f = CardFront.Get()) f->SetActive(frontIsOn);
    if (engine::GameObject* b = CardBack.Get()) b->SetActive(!frontIsOn);
}

}  // namespace game
