/*
 * Builds a ship's movement, turning, turret and gun modules when it starts, then turns its health
 * into hull and sail looks and at last into a wreck. Start reads the values in ShipData, which the
 * driver may have rescaled just before, and records fullHP as the measure for later damage.
 * DeathCheck compares the current health with that measure and either passes a look to
 * SetHealthState, which updates sails and hull together, or runs the death sequence.
 * OnHealthRestored keeps the measure from falling behind the health.
 */
#include "game/units/ship_body.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/sprite.h"
#include "engine/scene/engine.h"
#include "game/control/control_type.h"
#include "game/control/force_move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/cannon_body.h"
#include "game/units/controller_pool.h"
#include "game/units/multigun_shoot_module.h"
#include "game/units/pool_dict.h"
#include "game/units/sail_manager.h"
#include "game/units/ship.h"
#include "game/units/ship_wreck.h"
#include "game/units/unit_hooks.h"

namespace game {

namespace {
// Shares of the full health that separate the three damage looks.
constexpr float ShipMediumBelow = 0.7f;
constexpr float ShipLowBelow = 0.3f;
constexpr float ShipExplosionScale = 2.0f;
// The wreck lies under every ship (hulls draw at 10).
constexpr int ShipWreckOrder = 4;
}  // namespace

ShipBody::ShipBody() = default;
ShipBody::~ShipBody() = default;

Unit* ShipBody::GetUnitData() const { return ShipData.get(); }

// Data of another kind leaves ShipData null, and Start then puts a default Ship in its place. The
// body shares the caller's object rather than copying it.
void ShipBody::SetUnitData(std::shared_ptr<Unit> data) { ShipData = std::dynamic_pointer_cast<Ship>(data); }

const AbstractPoolDict& ShipBody::GetDict() const { return PoolDict::ship; }

void ShipBody::Start() {
    // The driver sets itself up first: a computer player's rescaled values then reach the modules.
    if (ControlType* driver = Control.Get()) driver->EnsureStartUp();
    UnitBody::Start();
    if (!ShipData) ShipData = std::make_shared<Ship>();  // a template placed without a factory
    movementModule = std::make_unique<ForceMoveModule>(gameObject(), rb.Get(), ShipData->Speed.Value);
    rotateModule = std::make_unique<RotateModule>(gameObject(), rb.Get(), ShipData->RotateSpeed.Value,
                                                  ShipData->sideGunfire);
    // Must run before the gun is set up, because it fills the firepoints that are handed to the
    // gun below.
    GatherCannons();
    shootModule = MultigunShootModule::Type2Class(MultigunShootType::ShipDefault);
    if (shootModule) {
        std::vector<engine::GameObject*> points;
        for (auto& f : firepoints)
            if (engine::GameObject* p = f.Get()) points.push_back(p);
        shootModule->Setup(points, ID, ShipData->Damage.Value, TeamNumber, &BodyColliders);
    }
    sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    sailManager = gameObject()->GetComponent<SailManager>();
    if (!sailManager) sailManager = gameObject()->AddComponent<SailManager>();
    // Needed before the first damage look, since the sails take their flags from this team.
    sailManager->SetTeam(TeamNumber);
    if (waveTrails.empty())
        for (auto* trail : gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true))
            waveTrails.emplace_back(trail);
    fullHP = ShipData->HP.Value;
    // Made while the battle starts, so a sinking ship and a damage look build nothing mid-fight.
    ShipWreck::PreparePool();
    if (engine::SpriteRenderer* hull = sr.Get())
        hull->sprite.path.reserve(ShipData->HullSprites.LongestPath());
}

// Rebuilds the firepoints and the turret module from the children of "cannons". A player's cannons
// turn at the fixed PlayerCannonSpeed, others at the ship's own RotateSpeed. Without that holder
// the firepoints stay empty, but a turret module with no cannons is still made.
void ShipBody::GatherCannons() {
    firepoints.clear();
    std::vector<engine::Ref<CannonBody>> cannons;
    engine::GameObject* holder = gameObject()->Find("cannons");
    if (holder) {
        bool player = Control && Control->IsPlayerInput();
        float speed = player ? PlayerCannonSpeed : ShipData->RotateSpeed.Value;
        cannons.reserve(holder->ChildCount());
        for (const auto& child : holder->Children()) {
            // A child being destroyed can still hang under the holder, and its firepoints must not
            // reach the gun.
            if (child->IsDestroying()) continue;
            if (auto* cannon = child->GetComponent<CannonBody>()) {
                cannon->rotationSpeed = speed;
                cannon->damage = ShipData->Damage.Value;
                cannons.emplace_back(cannon);
            }
            // Looked for on each child, whether or not it has a CannonBody.
            for (const auto& point : child->Children())
                if (point->name == "firepoint") firepoints.emplace_back(point.get());
        }
    }
    turretModule = std::make_unique<TurretModule>(std::move(cannons), OpponentTeamsNumbers, 0.0f);
}

ShootModule* ShipBody::Gun() const { return shootModule.get(); }

void ShipBody::SetTrails(bool on) {
    // Gathered here as well as in Start, so the trails can be switched before the ship's first
    // frame.
    if (waveTrails.empty())
        for (auto* trail : gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true))
            waveTrails.emplace_back(trail);
    for (auto& ref : waveTrails)
        if (engine::TrailRenderer* trail = ref.Get()) {
            trail->emitting = on;
            if (!on) trail->Clear();
        }
}

// Picks the look from the share of full health left. With F at 200 the limits are 140 and 60: 150
// shows High, 100 Medium and 50 Low, while 0 or less goes to the death sequence.
void ShipBody::DeathCheck(int shooterID) {
    const float h = ShipData->HP.Value;
    // Hit before its first frame: measured against the definition's own health.
    const float F = fullHP > 0.0f ? fullHP : ShipData->HP.DefaultValue();
    if (h >= ShipMediumBelow * F) {
        SetHealthState(HealthState::High);
    } else if (h > ShipLowBelow * F && h < ShipMediumBelow * F) {
        SetHealthState(HealthState::Medium);
    } else if (h > 0.0f && h < ShipLowBelow * F) {
        SetHealthState(HealthState::Low);
    } else if (h <= 0.0f) {
        // When Die returns false, no blast or wreck follows. The wreck copies the hull's place,
        // scale and picture, so it is made before the body is destroyed.
        if (!Die(shooterID)) return;
        Explode(ShipExplosionScale);
        ExplodeShip();
        DestroyBody();
    }
}

// Works in both directions, so a repaired ship gets its better look back. The early return avoids
// loading the same sprite again on every hit.
void ShipBody::SetHealthState(HealthState st) {
    if (st == state) return;
    state = st;
    if (SailManager* sails = sailManager.Get()) sails->SetSprite(st);
    if (!ShipData) return;
    const std::shared_ptr<engine::Sprite>& hull = st == HealthState::High     ? ShipData->HullSprites.fullHP
                                                  : st == HealthState::Medium ? ShipData->HullSprites.mediumHP
                                                                              : ShipData->HullSprites.lowHP;
    // A look with no authored sprite leaves the previous hull picture in place.
    if (engine::SpriteRenderer* r = sr.Get(); r && hull)
        r->sprite = engine::SpriteHandle::Load(hull->GetPath());
}

engine::GameObject* ShipBody::ExplodeShip() {
    engine::GameObject* wreck = ShipWreck::Take(transform().GetPosition(), transform().GetRotation());
    if (!wreck) return nullptr;
    // The wreck takes the hull's world scale, so a ship under a scaled parent leaves a wreck of
    // the size it was seen at.
    wreck->transform.localScale = transform().GetLossyScale();
    auto* picture = wreck->GetComponent<engine::SpriteRenderer>();
    if (!picture) picture = wreck->AddComponent<engine::SpriteRenderer>();
    // A pooled wreck shows the last ship's picture: every field it drew with is set again.
    engine::SpriteRenderer* hull = sr.Get();
    picture->size = hull ? hull->size : engine::Vector2{};
    picture->color = hull ? hull->color : engine::Color::White();
    if (ShipData && ShipData->HullSprites.dead) {
        picture->sprite = engine::SpriteHandle::Load(ShipData->HullSprites.dead->GetPath());
    } else if (hull) {
        // No wreck picture authored: the last hull look, darkened, rather than a blank square.
        picture->sprite = hull->sprite;
        // Replaces the plain hull colour set above: a white hull becomes 0.35 grey at 0.8 opacity.
        picture->color = {hull->color.r * 0.35f, hull->color.g * 0.35f, hull->color.b * 0.35f, 0.8f};
    } else {
        picture->sprite = engine::SpriteHandle::Load(std::string());
    }
    picture->sortingOrder = ShipWreckOrder;
    if (UnitHooks::AddCorpse) UnitHooks::AddCorpse(wreck);
    return wreck;
}

// The measure only rises. With fullHP at 200, a repair to 120 leaves it alone, while health of 250
// raises it to 250 and Medium then begins below 175.
void ShipBody::OnHealthRestored() {
    if (ShipData->HP.Value > fullHP) fullHP = ShipData->HP.Value;
}

void ShipBody::Describe(engine::TypeDescriptor<ShipBody>& d) {
    d.Base<UnitBody>();
    d.Field("waveTrails", &ShipBody::waveTrails);
    d.Field("sr", &ShipBody::sr);
    d.Field("sailManager", &ShipBody::sailManager);
}

REGISTER_COMPONENT(ShipBody);

}  // namespace game
