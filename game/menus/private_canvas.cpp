#include "game/menus/private_canvas.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace game {

void PrivateCanvas::Describe(engine::TypeDescriptor<PrivateCanvas>&) {}
REGISTER_COMPONENT(PrivateCanvas);

void PrivateCanvas::Start() {
    engine::GameObject* self = gameObject();
    parent = self->GetParent();
    localPos = self->transform.localPosition;
    // It keeps the turn and size it was given relative to the unit, not the way the unit happens
    // to face now: a bar above a boss that came in sideways still reads left to right.
    const float ownRotation = self->transform.localRotation;
    const engine::Vector2 ownScale = self->transform.localScale;
    self->SetParent(nullptr, false);
    self->transform.localRotation = ownRotation;
    self->transform.localScale = ownScale;
    if (engine::GameObject* p = parent.Get())
        self->transform.SetPosition(p->transform.GetPosition() + localPos);
    engine::Debug::Log(
        engine::Debug::Format("PrivateCanvas follows ", parent ? parent->name : std::string("nothing")));
}

void PrivateCanvas::Update() {
    if (engine::GameObject* p = parent.Get()) {
        // The offset is added unrotated and unscaled: a parent at (10, 5) with offset (0, 2) gives
        // (10, 7) whichever way it faces.
        gameObject()->transform.SetPosition(p->transform.GetPosition() + localPos);
        return;
    }
    // Detached from its unit it would outlive it: it goes with it.
    if (!parent.Id().IsNone())
        if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
}

}  // namespace game
