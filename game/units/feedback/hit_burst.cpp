#include "game/units/feedback/hit_burst.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/units/unit_body.h"

namespace game {

void HitBurst::Describe(engine::TypeDescriptor<HitBurst>& d) { d.Field("burst", &HitBurst::burst); }
REGISTER_COMPONENT(HitBurst);

void HitBurst::Start() {
    if (engine::GameObject* b = burst.Get()) {
        b->SetActive(false);
        // The first hit shows it: its particles' room is made now, not in that frame.
        for (auto* effect : b->GetComponentsInChildren<engine::ParticleSystem>(true))
            effect->ReserveParticles();
    }
    UnitBody* unit = gameObject()->GetComponent<UnitBody>();
    if (!unit) return;
    body = unit;
    engine::Ref<HitBurst> self(this);
    token = unit->OnDamageReceived.AddListener([self](float) {
        if (HitBurst* h = self.Get()) h->Play();
    });
}

void HitBurst::OnDestroy() {
    if (UnitBody* unit = body.Get(); unit && token) unit->OnDamageReceived.RemoveListener(token);
    token = 0;
}

void HitBurst::Play() {
    engine::GameObject* b = burst.Get();
    if (!b) return;
    // Enabling again is what restarts a ParticleStarter's burst.
    b->SetActive(false);
    b->SetActive(true);
}

}  // namespace game
