#include "game/menus/cards_scroll_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/ui_fx/menu_navigator.h"

namespace game {

void CardsScrollView::Describe(engine::TypeDescriptor<CardsScrollView>& d) {
    d.Field("content", &CardsScrollView::content);
    d.Field("wheelStep", &CardsScrollView::wheelStep);
    d.Field("focusMargin", &CardsScrollView::focusMargin);
}
REGISTER_COMPONENT(CardsScrollView);

void CardsScrollView::ScrollBy(float distance) {
    offset += distance;
    Apply();
}

void CardsScrollView::Apply() {
    engine::RectTransform* row = content.Get();
    auto* view = gameObject()->GetComponent<engine::RectTransform>();
    if (!row || !view) return;
    // Scrolling ends where the last card's right edge meets the view's; a row shorter than the
    // view does not scroll at all.
    const float overhang = std::max(0.0f, row->sizeDelta.x - view->rect().width);
    offset = std::clamp(offset, 0.0f, overhang);
    row->anchoredPosition.x = -offset;
}

void CardsScrollView::ShowChild(const engine::GameObject* o) {
    engine::RectTransform* row = content.Get();
    auto* view = gameObject()->GetComponent<engine::RectTransform>();
    if (!row || !view) return;
    while (o && o->GetParent() != row->gameObject()) o = o->GetParent();
    if (!o) return;
    auto* card = o->GetComponent<engine::RectTransform>();
    if (!card) return;
    const float left = card->anchoredPosition.x - focusMargin;
    const float right = card->anchoredPosition.x + card->sizeDelta.x + focusMargin;
    const float width = view->rect().width;
    if (left < offset)
        offset = left;
    else if (right > offset + width)
        offset = right - width;
    Apply();
}

void CardsScrollView::OnDrag(engine::PointerEventData& e) {
    auto* view = gameObject()->GetComponent<engine::RectTransform>();
    if (!view) return;
    // The finger's move in the view's own units, whatever the screen's size.
    engine::Vector2 now, before;
    if (!view->ScreenToLocal(e.position, now) || !view->ScreenToLocal(e.position - e.delta, before)) return;
    ScrollBy(before.x - now.x);
}

void CardsScrollView::LateUpdate() {
    auto* view = gameObject()->GetComponent<engine::RectTransform>();
    if (!view) return;
    const engine::Vector2 wheel = engine::Input::mouseScrollDelta();
    if ((wheel.x != 0 || wheel.y != 0) && view->ContainsScreenPoint(engine::Input::mousePosition()))
        // Wheel down (negative) moves on along the row, as a page scrolls down.
        ScrollBy((wheel.x - wheel.y) * wheelStep);
    // The row follows the focus when it moves, and leaves the wheel and fingers alone otherwise.
    engine::Engine* world = engine::Engine::Current();
    MenuNavigator* nav = world ? world->FindObjectOfType<MenuNavigator>() : nullptr;
    engine::Selectable* s = nav ? nav->focused.Get() : nullptr;
    if (s != followed.Get()) {
        followed = s;
        if (s) ShowChild(s->gameObject());
    }
    Apply();
}

}  // namespace game
