#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class GlobalCanvas;
class PlayerView;

/// Builds the player views of the battle for the player mode (one full-screen view, or a left
/// and a right half) and lends them to the player units' drivers: the first driver to start
/// takes the left view. A view comes back when its driver goes, for the next unit of that player.
class ControllerUI : public engine::Component {
public:
    static ControllerUI* Instance;

    /// The views not lent to a player unit; the top is the back.
    std::vector<engine::Ref<PlayerView>> playerViewsList;
    /// The views made for this battle (Player2 only with two players).
    engine::Ref<PlayerView> Player1;
    engine::Ref<PlayerView> Player2;
    /// The scene's shared interface; the live GlobalCanvas when not authored.
    engine::Ref<GlobalCanvas> globalCanvas;
    std::shared_ptr<engine::Template> SinglePlayerView;
    std::shared_ptr<engine::Template> LeftView;
    std::shared_ptr<engine::Template> RightView;

    /// Builds the views; runs when the component is created.
    void GameWorldPreparation();
    /// Loads "PlayerViewSingle", "PlayerViewLeft" and "PlayerViewRight" from the resource folder.
    void getPlayerViews(const std::string& path);
    virtual void SinglePlayerMode();
    virtual void TwoPlayerMode();
    /// Takes the top view off the stack; none when the stack is empty.
    PlayerView* GetAvaliableCamera();
    /// The same, and the view's target becomes target.
    PlayerView* GetAvaliableCamera(engine::GameObject* target);
    /// Puts a view back on the stack.
    void ReturnCamera(PlayerView* p);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ControllerUI"; }
    static void Describe(engine::TypeDescriptor<ControllerUI>& d);

private:
    PlayerView* MakeView(const std::shared_ptr<engine::Template>& templ);
    void ApplyCanvasLayout();
    /// With no player views the scene camera shows the whole playable area of the map.
    void WatchWholeMap();
    bool layoutApplied = false;
};

}  // namespace game
