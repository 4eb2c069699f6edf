#include "game/units/boss/boss_body.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/control/control_type.h"
#include "game/persistence/statistics_diplomat.h"
#include "game/units/controller_pool.h"
#include "game/units/feedback/health_bar_ui.h"

namespace game {

namespace {
constexpr int BossTeam = 2;
constexpr float ExplosionScale = 2.0f;
}  // namespace

std::function<void()> BossBody::OnBossKilled;

BossBody::BossBody() = default;
BossBody::~BossBody() = default;

void BossBody::Describe(engine::TypeDescriptor<BossBody>& d) {
    d.Base<UnitBody>();
    d.Field("HP", &BossBody::HP);
    d.Field("Speed", &BossBody::Speed);
    d.Field("Damage", &BossBody::Damage);
    d.Field("ReloadSpeed", &BossBody::ReloadSpeed);
    d.Field("privateCanvas", &BossBody::privateCanvas);
    d.Field("healthBar", &BossBody::healthBar);
}

void BossBody::Awake() {
    TeamNumber = BossTeam;
    // Every unit carries its team's tag: the others' line-of-fire tests recognise it by that.
    gameObject()->tag = "Team" + std::to_string(BossTeam);
    // The template carries the driver; either side of the link may have been left out there.
    if (!Control) Control = gameObject()->GetComponent<ControlType>();
    // A driver that already has a body keeps it.
    if (ControlType* driver = Control.Get(); driver && !driver->GetUnitBody()) driver->SetUnitBody(this);
}

void BossBody::Start() {
    UnitBody::Start();
    SetUpKind();
    redrawToken = OnUIStatsChanged.AddListener([this] { RedrawHP(); });
    // Read after the base Start and SetUpKind, so any change they make to HP counts towards the
    // bar's maximum.
    fullHP = HP;
    // Looks among the boss's own children first, then under privateCanvas.
    if (!healthBar) healthBar = gameObject()->GetComponentInChildren<HealthBarUI>(true);
    if (!healthBar)
        if (engine::GameObject* canvas = privateCanvas.Get())
            healthBar = canvas->GetComponentInChildren<HealthBarUI>(true);
    if (HealthBarUI* bar = healthBar.Get()) bar->SetMaxHP(fullHP);
    RedrawHP();
}

void BossBody::OnDestroy() {
    UnitBody::OnDestroy();
    // The listener captures this as a raw pointer, so it must not outlive the boss.
    OnUIStatsChanged.RemoveListener(redrawToken);
    // The canvas may already be gone with the scene; that is fine.
    if (engine::GameObject* canvas = privateCanvas.Get(); canvas && !canvas->IsDestroying())
        if (auto* world = engine::Engine::Current()) world->Destroy(canvas);
}

void BossBody::RedrawHP() {
    if (HealthBarUI* bar = healthBar.Get()) bar->HealthbarSet(HP);
}

void BossBody::ReduceHP(float damage, int shooterID) { TakeBossDamage(damage, shooterID, false); }

void BossBody::CriticalReduceHP(float damage, int shooterID) { TakeBossDamage(damage, shooterID, true); }

void BossBody::TakeBossDamage(float damage, int shooterID, bool isCrit) {
    // A boss that died this frame takes no more hits: one credit, one explosion, one event.
    if (IsDead()) return;
    HP -= damage;
    OnUIStatsChanged.Invoke();
    ShowDamagePopup(static_cast<int>(damage), isCrit);
    if (HP > 0.0f) return;
    if (!Die(shooterID)) return;
    Explode(ExplosionScale);
    if (OnBossKilled) OnBossKilled();
    StatisticsDiplomat::AddBossesKilled();
    DestroyBody();
}

}  // namespace game
