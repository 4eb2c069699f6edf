/*
 * Creates popups under the current scene's canvas and keeps one fading layer for the open windows.
 * The Show functions instantiate templates through CreatePopup, while OpenWindow and CloseWindow
 * keep the list of open windows and switch the layer on and off with it. The canvas is looked up
 * by the scene-change listener; while there is none, CreatePopup returns null.
 */
#include "game/menus/popup_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/scene_switch.h"
#include "game/menus/abstract_popup.h"
#include "game/menus/popup_window.h"

namespace game {

PopupManager* PopupManager::Instance = nullptr;

void PopupManager::Describe(engine::TypeDescriptor<PopupManager>& d) {
    d.Field("fadingSprite", &PopupManager::fadingSprite);
    d.Field("fadingColor", &PopupManager::fadingColor);
    d.Field("notEnoughCoins", &PopupManager::notEnoughCoins);
    d.Field("notEnoughGems", &PopupManager::notEnoughGems);
    d.Field("dailyBonus", &PopupManager::dailyBonus);
}
REGISTER_COMPONENT(PopupManager);

// Repeats the reset in OnDestroy, so Instance does not dangle if the object is freed without that
// call.
PopupManager::~PopupManager() {
    if (Instance == this) Instance = nullptr;
}

void PopupManager::Awake() {
    // The first manager stays the one in use; a second one neither replaces it nor listens for
    // scene changes.
    if (Instance) return;
    Instance = this;
    if (engine::Engine* world = engine::Engine::Current()) {
        engine::Ref<PopupManager> self(this);
        sceneToken = world->AddSceneChangedListener([self](const std::string&, const std::string&) {
            if (PopupManager* m = self.Get()) m->OnActiveSceneChanged();
        });
    }
}

void PopupManager::OnDestroy() {
    // Only the registered instance added a listener, so only that one may remove it.
    if (Instance != this) return;
    Instance = nullptr;
    if (engine::Engine* world = engine::Engine::Current()) world->RemoveSceneChangedListener(sceneToken);
}

void PopupManager::OnActiveSceneChanged() {
    // The layer hung under the old scene's canvas, so it is forgotten along with the windows;
    // OpenWindow makes a new one when it next needs it.
    Fading.Reset();
    activeWindows.clear();
    canvas.Reset();
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    // The scene's own canvas, not one carried over on a persistent object.
    for (auto& root : world->SceneRoots())
        if (auto* c = root->GetComponentInChildren<engine::Canvas>()) {
            canvas = c;
            break;
        }
    if (canvas)
        engine::Debug::Log("found Canvas");
    else
        engine::Debug::LogWarning("Couldn't find any Canvas in scene, impossible to show modal windows!");
}

engine::GameObject* PopupManager::CreatePopup(const std::shared_ptr<engine::Template>& popup) {
    engine::Canvas* c = canvas.Get();
    // The Show functions ignore the result, so without a canvas or template their popup simply
    // does not appear.
    if (!c || !popup) return nullptr;
    return engine::Instantiate(popup, c->gameObject());
}

engine::GameObject* PopupManager::CreatePopup(const PopupWindowData& popupWindowData) {
    engine::GameObject* made = CreatePopup(popupWindowData.popup);
    if (!made) return nullptr;
    // Only a popup with a PopupWindow in it receives the texts and buttons; the new object is
    // returned either way.
    if (auto* window = made->GetComponentInChildren<PopupWindow>(true)) window->SetData(popupWindowData);
    return made;
}

PopupWindowData PopupManager::prepareNoMoneyPopup(const PopupWindowData& data) const {
    PopupWindowData copy = data;
    // Taken out before Event is overwritten, because the new handler calls it: the authored
    // action, if there is one, runs first and then the shop loads. Working on a copy leaves the
    // configured data unchanged, so handlers do not pile up with each showing.
    auto authored = copy.buttonAccept.Event;
    copy.buttonAccept.Event = [authored] {
        if (authored) authored();
        SceneSwitch("ShopMenu").LoadScene();
    };
    return copy;
}

void PopupManager::ShowNotEnoughCoinsPopup() { CreatePopup(prepareNoMoneyPopup(notEnoughCoins)); }
void PopupManager::ShowNotEnoughGemsPopup() { CreatePopup(prepareNoMoneyPopup(notEnoughGems)); }
void PopupManager::ShowDailyBonus() { CreatePopup(dailyBonus.popup); }

void PopupManager::OpenWindow(AbstractPopup* w) {
    activeWindows.emplace_back(w);
    if (!Fading) {
        CreateFading();
        // The window draws above the layer just made behind it.
        engine::GameObject* top = w->gameObject();
        // Climbs to the object directly under the canvas, since sibling order counts only among
        // children of one parent. With canvas > holder > window, the holder is what has to move.
        engine::GameObject* canvasObject = canvas ? canvas->gameObject() : nullptr;
        while (top->GetParent() && top->GetParent() != canvasObject) top = top->GetParent();
        top->SetAsLastSibling();
    }
    // CloseWindow only switches the layer off, so a later window in the same scene finds it
    // inactive and turns it on again.
    if (engine::GameObject* f = Fading.Get(); f && !f->IsActiveSelf()) f->SetActive(true);
}

void PopupManager::CloseWindow(AbstractPopup* w) {
    // Refs whose window is already gone are removed together with w; left in, they would keep the
    // list from becoming empty and the layer would stay on.
    std::erase_if(activeWindows, [w](const engine::Ref<AbstractPopup>& r) { return !r || r.Get() == w; });
    if (activeWindows.empty())
        if (engine::GameObject* f = Fading.Get()) f->SetActive(false);
}

// Refs to destroyed windows can stay in the list until the next CloseWindow or scene change, so
// its size alone could be too high.
size_t PopupManager::OpenCount() const {
    return size_t(
        std::count_if(activeWindows.begin(), activeWindows.end(), [](const auto& r) { return bool(r); }));
}

void PopupManager::CreateFading() {
    engine::Engine* world = engine::Engine::Current();
    engine::Canvas* c = canvas.Get();
    // Fading stays empty in this case, so the next OpenWindow tries again.
    if (!world || !c) return;
    engine::GameObject* layer = world->CreateObject("PopupFading", c->gameObject());
    auto* rect = layer->AddComponent<engine::RectTransform>();
    rect->Stretch();
    auto* image = layer->AddComponent<engine::Image>();
    image->sprite = fadingSprite;
    image->color = fadingColor;
    image->raycastTarget = true;
    Fading = layer;
}

}  // namespace game
