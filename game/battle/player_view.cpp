/*
 * Keeps a camera on one player's unit and drives the interface parts that the concrete views
 * share. InitBounds turns the map's bounds into ranges for the camera centre, and Follow clamps
 * the target's position to them on every LateUpdate. OnInputSetup needs the target set beforehand:
 * it makes the two markers if they are missing, hangs them on the unit and moves the camera over.
 * TweenDamage starts the Glow coroutine, whose fades share one tween handle through FadeTo.
 */
#include "game/battle/player_view.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_manager.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/runtime/resources_manager.h"
#include "game/units/feedback/flash_effect.h"
#include "game/units/power_ups/power_up_ui_holder.h"

namespace game {

void PlayerView::Describe(engine::TypeDescriptor<PlayerView>& d) {
    d.Field("cam", &PlayerView::cam);
    d.Field("canvas", &PlayerView::canvas);
    d.Field("predictingDot", &PlayerView::predictingDot);
    d.Field("playerOutline", &PlayerView::playerOutline);
    d.Field("DamageGlow", &PlayerView::DamageGlow);
    d.Field("outlineTemplate", &PlayerView::outlineTemplate);
    d.Field("predictorTemplate", &PlayerView::predictorTemplate);
    d.Field("hudTop", &PlayerView::hudTop);
}

void PlayerView::Start() {
    if (engine::CanvasGroup* glow = DamageGlow.Get()) glow->alpha = 0.0f;
    InitBounds();
}

void PlayerView::InitBounds() {
    engine::Camera* camera = cam.Get();
    BattleManager* manager = BattleManager::Instance;
    CameraBounds2D* bounds = manager ? manager->Bounds.Get() : nullptr;
    if (!camera || !bounds) {
        // A map without a playable area: the camera follows freely rather than sticking to a corner.
        const float inf = std::numeric_limits<float>::infinity();
        maxXPositions = {-inf, inf};
        maxYPositions = {-inf, inf};
        // boundsAspect is left alone here. While it is still 0, LateUpdate does not retry, so the
        // view stays unlimited until InitBounds is called again.
        return;
    }
    bounds->CalculateBounds(camera->aspect(), camera->orthographicSize);
    maxXPositions = bounds->maxXlimit;
    maxYPositions = bounds->maxYlimit;
    // Orthographic size is half the view's height, so twice the size is the full height: with
    // hudTop 0.1 and size 5 the top limit rises by 0.1 * 2 * 5 = 1.
    maxYPositions.y += engine::Mathf::Clamp01(hudTop) * 2.0f * camera->orthographicSize;
    boundsAspect = camera->aspect();
}

void PlayerView::SetCameraSize(float size) {
    // The limits depend on the size, so it has to be set before InitBounds reads it.
    if (engine::Camera* camera = cam.Get()) camera->orthographicSize = size;
    InitBounds();
}

void PlayerView::LateUpdate() {
    // A window resize changes the camera's aspect and so its limits.
    if (engine::Camera* camera = cam.Get())
        if (boundsAspect != 0.0f && camera->aspect() != boundsAspect) InitBounds();
    Follow();
}

void PlayerView::Follow() {
    engine::GameObject* t = _target.Get();
    engine::Camera* camera = cam.Get();
    if (!t || !camera) return;
    engine::Vector2 p = t->transform.GetPosition();
    // With a range of (-4, 4) a target at 6 puts the camera at 4. Infinite limits fail both tests,
    // so the position passes through unchanged.
    auto limit = [](float v, engine::Vector2 range) {
        if (v < range.x) return range.x;
        if (v > range.y) return range.y;
        return v;
    };
    camera->gameObject()->transform.SetPosition({limit(p.x, maxXPositions), limit(p.y, maxYPositions)});
}

void PlayerView::SetShown(engine::GameObject* o, bool shown) {
    if (o && o->IsActiveSelf() != shown) o->SetActive(shown);
}

void PlayerView::SetActive(bool state) {
    if (engine::Camera* camera = cam.Get()) SetShown(camera->gameObject(), state);
    if (engine::Canvas* c = canvas.Get()) SetShown(c->gameObject(), state);
}

void PlayerView::Delete() {
    if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
}

engine::GameObject* PlayerView::MakeMarker(const std::shared_ptr<engine::Template>& preferred,
                                           const std::shared_ptr<engine::Template>& fallback,
                                           const char* name) {
    const std::shared_ptr<engine::Template>& templ = preferred ? preferred : fallback;
    engine::GameObject* marker = templ ? engine::Instantiate(*templ, gameObject()) : nullptr;
    // Without a marker template the marker is an empty object, so the drivers still have one to turn.
    if (!marker)
        if (engine::Engine* world = engine::Engine::Current())
            marker = world->CreateObject(name, gameObject());
    return marker;
}

void PlayerView::AttachTo(engine::GameObject* marker, engine::GameObject* unit) {
    if (!marker || !unit) return;
    marker->SetParent(unit, false);
    marker->transform.localPosition = {};
    // A UI marker also has an anchored position, so that is zeroed as well as the local one.
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {};
}

void PlayerView::OnInputSetup() {
    engine::GameObject* unit = _target.Get();
    ResourcesManager* container = nullptr;
    // Looks the container up only when the view has no template of its own. Without a container it
    // gives null, which MakeMarker answers with an empty object.
    auto fromContainer = [&container](std::shared_ptr<engine::Template> ResourcesManager::*field) {
        if (!container) container = ResourcesManager::Instance();
        return container ? container->*field : nullptr;
    };
    // A marker is made only while the reference is empty, so a later call for another unit just
    // moves the existing one there.
    if (!playerOutline) {
        std::shared_ptr<engine::Template> own = outlineTemplate;
        playerOutline =
            MakeMarker(own, own ? nullptr : fromContainer(&ResourcesManager::PLayerOutline), "PlayerOutline");
    }
    AttachTo(playerOutline.Get(), unit);
    if (!predictingDot) {
        std::shared_ptr<engine::Template> own = predictorTemplate;
        predictingDot =
            MakeMarker(own, own ? nullptr : fromContainer(&ResourcesManager::Predictor), "Predictor");
    }
    if (engine::GameObject* dot = predictingDot.Get()) {
        // Set on every call, so a dot turned for an earlier unit starts again at 90.
        dot->transform.localRotation = 90.0f;
        AttachTo(dot, unit);
    }
    Follow();
}

void PlayerView::SetFill(engine::Image* image, float share) {
    if (image) image->fillAmount = engine::Mathf::Clamp01(share);
}

void PlayerView::MakeFillBar(engine::Image* image) {
    if (image) image->type = engine::Image::Type::Filled;
}

engine::TweenHandle PlayerView::FillToFull(engine::Image* image, float duration,
                                           engine::TweenHandle running) {
    // Killed first, even without an image, so that an older fill cannot go on writing fillAmount
    // beside the new one.
    running.Kill();
    if (!image) return {};
    if (duration <= 0.0f) {
        image->fillAmount = 1.0f;
        return {};
    }
    return engine::Tweens::FillAmount(image, 1.0f, duration).SetEase(engine::Ease::Linear);
}

void PlayerView::AddPowerUp(engine::GameObject* bar, PowerType t, float duration) {
    if (!bar) return;
    if (auto* holder = bar->GetComponent<PowerUpUIHolder>()) holder->Add(t, duration);
}

void PlayerView::FadeTo(float endValue, float duration, std::function<void()> end) {
    // Two fades on the same alpha would fight, so the old one stops first. Without a glow the
    // method returns below and end is not called.
    fadeTween.Kill();
    engine::CanvasGroup* glow = DamageGlow.Get();
    if (!glow) return;
    fadeTween = engine::Tweens::Fade(glow, endValue, duration);
    if (end) fadeTween.OnComplete(std::move(end));
}

void PlayerView::TweenDamage(float) {
    // The edges flash white for an instant, then the red glow rises and fades.
    if (FlashEffect* flash = gameObject()->GetComponentInChildren<FlashEffect>()) flash->CameraFlash();
    // A Glow still waiting would start its fall in the middle of the new rise.
    if (glowRoutine) StopCoroutine(glowRoutine);
    glowRoutine = StartCoroutine(Glow());
}

engine::Routine PlayerView::Glow() {
    FadeTo(1.0f, 0.3f, nullptr);
    // The wait is as long as the rise, so the fall starts as full opacity is reached and the whole
    // glow takes about 0.6 s.
    co_await engine::WaitForSeconds(0.3f);
    FadeTo(0.0f, 0.3f, nullptr);
    glowRoutine = 0;
}

}  // namespace game
