#include "game/battle/controller_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/battle/game_info.h"
#include "game/battle/global_canvas.h"
#include "game/battle/player_view.h"

namespace game {

ControllerUI* ControllerUI::Instance = nullptr;

void ControllerUI::Describe(engine::TypeDescriptor<ControllerUI>& d) {
    d.Field("globalCanvas", &ControllerUI::globalCanvas);
    d.Field("SinglePlayerView", &ControllerUI::SinglePlayerView);
    d.Field("LeftView", &ControllerUI::LeftView);
    d.Field("RightView", &ControllerUI::RightView);
}
REGISTER_COMPONENT(ControllerUI);

void ControllerUI::Awake() {
    Instance = this;
    GameWorldPreparation();
}

void ControllerUI::Start() {
    // The shared interface may have come alive after this component.
    if (!layoutApplied) ApplyCanvasLayout();
    if (GameInfo::playerMode != PlayerMode::Single && GameInfo::playerMode != PlayerMode::Dual)
        WatchWholeMap();
}

void ControllerUI::WatchWholeMap() {
    engine::Camera* cam = engine::Camera::main();
    BattleManager* manager = BattleManager::Instance;
    CameraBounds2D* area = manager ? manager->Bounds.Get() : nullptr;
    // Only the scene's own camera: any other is some view's, framed by its owner.
    if (!cam || !area || !cam->gameObject()->CompareTag("MainCamera")) return;
    // The maps differ in size and place; the scene camera is authored for none of them.
    const engine::Vector2 centre = area->transform().GetPosition() + area->offset;
    cam->gameObject()->transform.SetPosition(centre);
    const float aspect = cam->aspect() > 0.0f ? cam->aspect() : 1.0f;
    cam->orthographicSize = std::max(area->scaleBound.y * 0.5f, area->scaleBound.x * 0.5f / aspect);
}

void ControllerUI::OnDestroy() {
    playerViewsList.clear();
    if (Instance == this) Instance = nullptr;
}

void ControllerUI::getPlayerViews(const std::string& path) {
    SinglePlayerView = engine::Resources::Load<engine::Template>(path + "PlayerViewSingle");
    LeftView = engine::Resources::Load<engine::Template>(path + "PlayerViewLeft");
    RightView = engine::Resources::Load<engine::Template>(path + "PlayerViewRight");
}

void ControllerUI::GameWorldPreparation() {
    // Templates authored on the component win; otherwise the kind's views folder.
    if (!SinglePlayerView || !LeftView || !RightView) {
        if (GameInfo::CurrentGame)
            getPlayerViews(GameInfo::CurrentGame->GetViewsPath());
        else
            engine::Debug::LogError("ControllerUI: no current game to load the player views for");
    }
    if (GameInfo::playerMode == PlayerMode::Single)
        SinglePlayerMode();
    else if (GameInfo::playerMode == PlayerMode::Dual)
        TwoPlayerMode();
    ApplyCanvasLayout();
}

PlayerView* ControllerUI::MakeView(const std::shared_ptr<engine::Template>& templ) {
    if (!templ) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*templ, nullptr);
    if (!copy) return nullptr;
    PlayerView* view = copy->GetComponent<PlayerView>();
    if (!view)
        engine::Debug::LogError("ControllerUI: view template '" + templ->GetPath() + "' has no PlayerView");
    return view;
}

void ControllerUI::SinglePlayerMode() {
    PlayerView* single = MakeView(SinglePlayerView);
    Player1 = single;
    if (single) playerViewsList.emplace_back(single);
}

void ControllerUI::TwoPlayerMode() {
    PlayerView* left = MakeView(LeftView);
    PlayerView* right = MakeView(RightView);
    Player1 = left;
    Player2 = right;
    // The right view goes in first, so the left one is lent first.
    if (right) playerViewsList.emplace_back(right);
    if (left) playerViewsList.emplace_back(left);
}

void ControllerUI::ApplyCanvasLayout() {
    GlobalCanvas* canvas = globalCanvas.Get();
    if (!canvas) canvas = GlobalCanvas::Instance;
    if (!canvas) return;
    // A battle nobody plays is watched through the scene camera, one picture: no divider and a
    // single pause button, as for one player.
    if (GameInfo::playerMode == PlayerMode::Dual)
        canvas->TwoPlayerMode();
    else
        canvas->SinglePlayerMode();
    layoutApplied = true;
}

PlayerView* ControllerUI::GetAvaliableCamera() {
    while (!playerViewsList.empty()) {
        engine::Ref<PlayerView> top = playerViewsList.back();
        playerViewsList.pop_back();
        // A view destroyed meanwhile is passed over.
        if (PlayerView* view = top.Get()) return view;
    }
    return nullptr;
}

PlayerView* ControllerUI::GetAvaliableCamera(engine::GameObject* target) {
    PlayerView* view = GetAvaliableCamera();
    if (view) view->SetTarget(target);
    return view;
}

void ControllerUI::ReturnCamera(PlayerView* p) {
    if (!p) return;
    for (auto& v : playerViewsList)
        if (v.Get() == p) return;
    playerViewsList.emplace_back(p);
}

}  // namespace game
