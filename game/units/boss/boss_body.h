#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/routine.h"
#include "game/units/unit_body.h"

namespace engine {
class GameObject;
}

namespace game {

class HealthBarUI;

/// Base of the boss bodies: a single strong enemy with plain authored values instead of a unit
/// definition. It always belongs to team 2 and carries id 0 (no factory makes it), shows its own
/// health bar, ignores power-ups, and its death raises the killed-boss achievement event.
class BossBody : public UnitBody {
public:
    BossBody();
    ~BossBody() override;

    /// Remaining health; its value at the first frame is the boss's full health.
    float HP = 100.0f;
    /// Movement speed given to the move module, world units per second.
    float Speed = 1.0f;
    /// Damage per projectile where the kind uses it.
    float Damage = 10.0f;
    /// Seconds between two shots.
    float ReloadSpeed = 1.0f;
    /// The floating canvas carrying the health bar; destroyed with the boss.
    engine::Ref<engine::GameObject> privateCanvas;
    /// The boss's health bar; the first one below the boss (or on its canvas) when not set.
    engine::Ref<HealthBarUI> healthBar;

    /// The achievement system's killed-boss event; empty while no achievement system exists.
    static std::function<void()> OnBossKilled;

    /// The health bar's full value (HP at the first frame).
    float FullHP() const { return fullHP; }

    /// A boss has no definition: reads as none and ignores writes.
    Unit* GetUnitData() const override { return nullptr; }
    void SetUnitData(std::shared_ptr<Unit>) override {}

    /// Every gun fires at once, ReloadSpeed seconds apart.
    float GetReloadSpeed() const override { return ReloadSpeed; }

    void ReduceHP(float damage, int shooterID) override;
    void CriticalReduceHP(float damage, int shooterID) override;
    /// Power-ups stay where they lie.
    bool SetMaxHealth() override { return false; }
    bool Set2XDamage() override { return false; }
    /// Passes HP to the health bar.
    void RedrawHP();

    /// When created: puts the boss on team 2 and links it with the driver on its template.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeDescriptor<BossBody>& d);

protected:
    /// One volley of the kind's guns; reloading is handled by Shoot.
    void FireGuns() override = 0;
    /// The kind's own set-up before the first frame, after the common steps and the modules.
    virtual void SetUpKind() {}

private:
    void TakeBossDamage(float damage, int shooterID, bool isCrit);
    float fullHP = 0.0f;
    int redrawToken = 0;
};

}  // namespace game
