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
    self->SetParent(nullptr);
    engine::Debug::Log(
        engine::Debug::Format("PrivateCanvas follows ", parent ? parent->name : std::string("nothing")));
}

void PrivateCanvas::Update() {
    if (engine::GameObject* p = parent.Get()) {
        gameObject()->transform.SetPosition(p->transform.GetPosition() + localPos);
        return;
    }
    // Detached from its unit it would outlive it: it goes with it.
    if (!parent.Id().IsNone())
        if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
}

}  // namespace game
