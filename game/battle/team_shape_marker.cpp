#include "game/battle/team_shape_marker.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/universal_player_view.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void TeamShapeMarker::Describe(engine::TypeDescriptor<TeamShapeMarker>& d) {
    d.Field("TeamNumber", &TeamShapeMarker::TeamNumber);
    d.Field("offset", &TeamShapeMarker::offset);
    d.Field("size", &TeamShapeMarker::size);
}
REGISTER_COMPONENT(TeamShapeMarker);

const char* TeamShapeMarker::ShapeOf(int teamNumber) {
    if (teamNumber == 1) return "Sprites/UI/marker_triangle";
    if (teamNumber == 2) return "Sprites/UI/marker_square";
    return "";
}

bool TeamShapeMarker::Wanted() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    PlayerPrefsSynchronizer* prefs = holder ? holder->Get<PlayerPrefsSynchronizer>() : nullptr;
    return prefs && prefs->GetData().ColorBlindMarkers;
}

TeamShapeMarker* TeamShapeMarker::AttachIfWanted(engine::GameObject* unit, int teamNumber) {
    if (!unit || !*ShapeOf(teamNumber) || !Wanted()) return nullptr;
    if (auto* existing = unit->GetComponent<TeamShapeMarker>()) return existing;
    auto* marker = unit->AddComponent<TeamShapeMarker>();
    marker->TeamNumber = teamNumber;
    return marker;
}

void TeamShapeMarker::Start() {
    engine::Engine* world = engine::Engine::Current();
    if (!world || worldMark) return;
    engine::GameObject* mark = world->CreateObject("TeamShape", gameObject());
    auto* sprite = mark->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ShapeOf(TeamNumber));
    sprite->size = {size, size};
    sprite->sortingOrder = 40;  // above hulls, turrets, sails and effects
    worldMark = mark;
    LateUpdate();
}

void TeamShapeMarker::LateUpdate() {
    if (engine::GameObject* mark = worldMark.Get()) {
        const engine::Vector2 at = transform().GetPosition();
        mark->transform.SetPosition({at.x + offset.x, at.y + offset.y});
        mark->transform.SetRotation(0.0f);
    }
    if (!barMark) FindHealthBar();
}

namespace {

/// The world's player views, looked up once a frame: every marked unit asks every frame, and a
/// pass over every component for each would grow with the square of the units.
const std::vector<engine::Ref<UniversalPlayerView>>& PlayerViews(engine::Engine& world) {
    static std::vector<engine::Ref<UniversalPlayerView>> views;
    static int64_t frame = -1;
    static const engine::Engine* of = nullptr;
    if (frame != engine::Time::frameCount || of != &world) {
        frame = engine::Time::frameCount;
        of = &world;
        views.clear();
        for (UniversalPlayerView* view : world.FindObjectsOfType<UniversalPlayerView>())
            views.emplace_back(view);
    }
    return views;
}

}  // namespace

void TeamShapeMarker::FindHealthBar() {
    // A player's driver points its view at the unit when it starts, so the bar is looked for
    // until a view follows this unit; computer units never get one.
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    engine::Image* bar = nullptr;
    for (const auto& ref : PlayerViews(*world))
        if (UniversalPlayerView* view = ref.Get(); view && view->target() == gameObject())
            bar = view->Healthbar.Get();
    if (!bar) return;
    engine::GameObject* mark = world->CreateObject("TeamShape", bar->gameObject());
    auto* rect = mark->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
    // On the bar's left end, where the split views never cut it off.
    rect->sizeDelta = {36.0f, 36.0f};
    rect->anchoredPosition = {20.0f, 0.0f};
    auto* image = mark->AddComponent<engine::Image>();
    image->SetSprite(ShapeOf(TeamNumber));
    image->preserveAspect = true;
    image->raycastTarget = false;
    barMark = mark;
}

void TeamShapeMarker::OnDestroy() {
    // The bar belongs to the view, which outlives the unit (a respawn takes it again).
    engine::Engine* world = engine::Engine::Current();
    if (engine::GameObject* mark = barMark.Get(); mark && world) world->Destroy(mark);
}

}  // namespace game
