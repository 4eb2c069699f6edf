#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/component.h"
#include "game/menus/popup_data.h"

namespace engine {
class Canvas;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class AbstractPopup;

/// Creates modal windows and panels in the current scene's canvas, keeps the list of open ones
/// and shows a dimming layer behind them while at least one is open. Lives across scenes; the
/// canvas and the layer belong to the scene and are found or made again after each change.
class PopupManager : public engine::Component {
public:
    static PopupManager* Instance;

    /// Receives new windows; none until the first scene change after the manager was made.
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<AbstractPopup>> activeWindows;
    /// The dimming layer ("PopupFading"), made on demand.
    engine::Ref<engine::GameObject> Fading;
    engine::SpriteHandle fadingSprite;
    engine::Color fadingColor{0.0f, 0.0f, 0.0f, 0.6f};
    PopupWindowData notEnoughCoins;
    PopupWindowData notEnoughGems;
    PopupPanelData dailyBonus;

    /// A window from its data, rendered; the new window, or nullptr without a canvas.
    engine::GameObject* CreatePopup(const PopupWindowData& popupWindowData);
    /// A panel from its template, as the canvas's last child; nullptr without a canvas.
    engine::GameObject* CreatePopup(const std::shared_ptr<engine::Template>& popup);
    void ShowNotEnoughCoinsPopup();
    void ShowNotEnoughGemsPopup();
    void ShowDailyBonus();
    /// A copy whose accept action also loads the shop; the authored data stays as it is.
    PopupWindowData prepareNoMoneyPopup(const PopupWindowData& data) const;

    /// Bookkeeping the windows call themselves.
    void OpenWindow(AbstractPopup* w);
    void CloseWindow(AbstractPopup* w);
    /// The open windows that still exist.
    size_t OpenCount() const;

    /// The active-scene change: forgets the old layer and finds the new scene's canvas.
    void OnActiveSceneChanged();

    ~PopupManager() override;
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PopupManager"; }
    static void Describe(engine::TypeDescriptor<PopupManager>& d);

private:
    void CreateFading();
    int sceneToken = 0;
};

}  // namespace game
