#include "game/ui_fx/scr_menu_slide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_info.h"

// The names stand in the same order as the enumerators of When.
ENGINE_ENUM_NAMES(game::ButtonFocusPanel::When, "Always", "If1Player", "If2Players");

namespace game {

namespace {
// Share of the remaining way the camera covers per second of steps: a slide between neighbouring
// panels reaches the snap distance in under half a second, so a click is answered at once.
constexpr float kSlideRate = 14.0f;
}  // namespace

scrMenuSlide* scrMenuSlide::Instance = nullptr;

void scrMenuSlide::Describe(engine::TypeDescriptor<scrMenuSlide>& d) {
    d.Field("canvas", &scrMenuSlide::canvas);
    d.Field("Main", &scrMenuSlide::Main);
    d.Field("panels", &scrMenuSlide::panels);
    d.Field("margin", &scrMenuSlide::margin);
    d.Field("cameraSpeed", &scrMenuSlide::cameraSpeed);
    d.Field("SmoothMethod1", &scrMenuSlide::SmoothMethod1);
}
REGISTER_COMPONENT(scrMenuSlide);

scrMenuSlide::~scrMenuSlide() {
    if (Instance == this) Instance = nullptr;
}

// A later instance takes over from an earlier one, which is why the clean-up clears the pointer
// only if it still refers to the object going away.
void scrMenuSlide::Awake() { Instance = this; }

void scrMenuSlide::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Makes Main the target without putting it in lastUsedPanels, so the first move away from Main
// takes the delayed switch-off in SetAllInactive.
void scrMenuSlide::Start() {
    if (engine::Canvas* c = canvas.Get()) c->renderMode = engine::Canvas::RenderMode::WorldSpace;
    targetPanel = Main;
}

namespace {
bool SamePanelName(const engine::GameObject* a, const engine::GameObject* b) {
    return a && b && a->name == b->name;
}
}  // namespace

void scrMenuSlide::FocusOnMain() { SetCurrentPanel(Main.Get()); }
void scrMenuSlide::FocusOn(engine::GameObject* panel) { SetCurrentPanel(panel); }

void scrMenuSlide::FocusOnIf1Player(engine::GameObject* panel) {
    if (GameInfo::playerMode == PlayerMode::Single) SetCurrentPanel(panel);
}

void scrMenuSlide::FocusOnIf2Players(engine::GameObject* panel) {
    if (GameInfo::playerMode == PlayerMode::Dual) SetCurrentPanel(panel);
}

// Unlike SamePanelName, this compares the objects themselves, not their names.
bool scrMenuSlide::InQueue(const engine::GameObject* panel) const {
    return panel && std::any_of(lastUsedPanels.begin(), lastUsedPanels.end(),
                                [panel](const auto& r) { return r.Get() == panel; });
}

// A null panel or the present target is ignored. The order matters: SetAllInactive must still see
// the old target, and it may switch off the very panel being chosen, so the activation comes after
// it. Going A, B, A, the queue [A, B] drops A, A is switched off, then switched on again here.
void scrMenuSlide::SetCurrentPanel(engine::GameObject* panel) {
    if (!panel || SamePanelName(panel, targetPanel.Get())) return;
    SetAllInactive();
    panel->SetActive(true);
    targetPanel = panel;
    lastUsedPanels.emplace_back(panel);
}

void scrMenuSlide::SetAllInactive() {
    if (lastUsedPanels.size() > 1) lastUsedPanels.pop_front();
    for (auto& ref : panels) {
        engine::GameObject* p = ref.Get();
        if (!p || InQueue(p)) continue;
        if (SamePanelName(p, targetPanel.Get()))
            StartCoroutine(SetInactive(ref));
        else
            p->SetActive(false);
    }
}

// The reference is taken by value so that the coroutine holds its own copy across the wait. Target
// and queue are checked again afterwards, as the player may have come back meanwhile.
engine::Routine scrMenuSlide::SetInactive(engine::Ref<engine::GameObject> panel) {
    co_await engine::WaitForSeconds(3.0f);
    engine::GameObject* p = panel.Get();
    if (p && !SamePanelName(p, targetPanel.Get()) && !InQueue(p)) p->SetActive(false);
}

void scrMenuSlide::SnapToTarget() {
    engine::GameObject* target = targetPanel.Get();
    if (!target) return;
    auto* rect = target->GetComponent<engine::RectTransform>();
    transform().SetPosition(rect ? rect->GetPosition() : target->transform.GetPosition());
}

void scrMenuSlide::FixedUpdate() {
    engine::GameObject* target = targetPanel.Get();
    if (!target) return;
    engine::Transform& t = transform();
    engine::Vector2 P = target->transform.GetPosition();
    // A panel's place comes from its layout, which may not have run yet this frame.
    if (auto* rect = target->GetComponent<engine::RectTransform>()) P = rect->GetPosition();
    engine::Vector2 pos = t.GetPosition();
    const float dt = engine::Time::fixedDeltaTime;
    if (SmoothMethod1) {
        const float dx = P.x - pos.x, dy = P.y - pos.y;
        if (dx * dx + dy * dy < 1e-10f) return;
        const float k = std::min(1.0f, dt * kSlideRate);
        pos = {pos.x + dx * k, pos.y + dy * k};
    } else {
        // Critically damped spring (the usual smooth-damp), one axis at a time.
        const float smoothTime = std::max(1e-4f, -cameraSpeed * dt);
        const float omega = 2.0f / smoothTime, x = omega * dt;
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        auto step = [&](float current, float goal, float& v) {
            const float change = current - goal;
            const float temp = (v + omega * change) * dt;
            v = (v - omega * temp) * e;
            return goal + (change + temp) * e;
        };
        pos = {step(pos.x, P.x, velocity.x), step(pos.y, P.y, velocity.y)};
    }
    if (std::fabs(pos.x - P.x) < margin && std::fabs(pos.y - P.y) < margin) pos = P;
    t.SetPosition(pos);
}

void ButtonFocusPanel::Describe(engine::TypeDescriptor<ButtonFocusPanel>& d) {
    d.Field("panel", &ButtonFocusPanel::panel);
    d.Field("when", &ButtonFocusPanel::when);
}
REGISTER_COMPONENT(ButtonFocusPanel);

void ButtonFocusPanel::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<ButtonFocusPanel> self(this);
        // The listener holds a Ref, not a raw pointer, so a click after this component is gone
        // does nothing.
        button->onClick.AddListener([self] {
            if (ButtonFocusPanel* b = self.Get()) b->Click();
        });
    }
}

void ButtonFocusPanel::Click() {
    scrMenuSlide* slide = scrMenuSlide::Instance;
    if (!slide) return;
    engine::GameObject* p = panel.Get();
    switch (when) {
        case When::Always:
            p ? slide->FocusOn(p) : slide->FocusOnMain();
            break;
        case When::If1Player:
            slide->FocusOnIf1Player(p);
            break;
        case When::If2Players:
            slide->FocusOnIf2Players(p);
            break;
    }
}

}  // namespace game
