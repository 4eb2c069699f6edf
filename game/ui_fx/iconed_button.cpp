/*
 * Shifts a button's icon while the button is held and restores it on release. Awake subscribes to
 * the button's press and release events; Start finds the icon and stores its resting offsets, from
 * which both handlers work. Until Start has found a rectangle, the handlers do nothing.
 */
#include "game/ui_fx/iconed_button.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace game {

std::string IconPos::ToString() const { return engine::Debug::Format("(", top, ", ", bottom, ")"); }

void IconedButtonParams::Describe(engine::TypeDescriptor<IconedButtonParams>& d) {
    d.Field("horizontalOffset", &IconedButtonParams::horizontalOffset);
    d.Field("verticalOffset", &IconedButtonParams::verticalOffset);
    d.Field("Icon", &IconedButtonParams::Icon);
}
REGISTER_COMPONENT(IconedButtonParams);

void IconedButton::Describe(engine::TypeDescriptor<IconedButton>&) {}
REGISTER_COMPONENT(IconedButton);

void IconedButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<IconedButton> self(this);
        button->onPress.AddListener([self] {
            if (IconedButton* b = self.Get()) b->OnPress();
        });
        button->onRelease.AddListener([self] {
            if (IconedButton* b = self.Get()) b->OnRelease();
        });
    }
}

void IconedButton::Start() {
    bParams = gameObject()->GetComponent<IconedButtonParams>();
    engine::GameObject* icon = nullptr;
    if (IconedButtonParams* p = bParams.Get()) icon = p->Icon.Get();
    // The authored reference wins; the search by name runs only when there are no parameters or
    // their icon is unset.
    if (!icon) icon = gameObject()->Find("Icon");
    iconTr = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    if (engine::RectTransform* r = iconTr.Get()) {
        engine::Vector2 lo = r->offsetMin(), hi = r->offsetMax();
        // The constructor takes left, right, top, bottom, so the corners are not passed in x, y
        // order.
        defPos = IconPos(lo.x, hi.x, hi.y, lo.y);
        found = true;
    }
}

void IconedButton::OnPress() {
    engine::RectTransform* r = iconTr.Get();
    if (!found || !r) return;
    const IconedButtonParams* p = bParams.Get();
    float h = p ? p->horizontalOffset : 0.0f, v = p ? p->verticalOffset : 1.0f;
    // Both corners move by the same amount, so the icon keeps its size: with the default v of 1, a
    // bottom of 4 becomes 3 and a top of -4 becomes -5.
    r->SetOffsetMin({defPos.left - h, defPos.bottom - v});
    r->SetOffsetMax({defPos.right - h, defPos.top - v});
}

void IconedButton::OnRelease() {
    engine::RectTransform* r = iconTr.Get();
    if (!found || !r) return;
    // Restoring the stored offsets, not adding the shift back, keeps repeated presses from
    // drifting.
    r->SetOffsetMin({defPos.left, defPos.bottom});
    r->SetOffsetMax({defPos.right, defPos.top});
}

}  // namespace game
