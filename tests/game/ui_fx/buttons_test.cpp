// Popup buttons filled from their records, and iconed buttons pressing their icon in.

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui_fx/button_ui.h"
#include "game/ui_fx/iconed_button.h"

namespace game {
namespace {

// One row of the table below: the record handed to Set and what should be left on the button
// afterwards.
struct PopupButtonCase {
    const char* name;
    // When false, Set receives a null pointer and data is ignored; this differs from a record that
    // is passed but marked as not existing.
    bool given;
    ButtonData data;
    const char* text;  // the label afterwards
    // An icon counts as changed when the image no longer holds the empty sprite; an action counts
    // as changed when the original one no longer runs.
    bool iconChanged, actionChanged;
};

TEST(ButtonUI, SetTakesOnlyWhatAnExistingRecordHolds) {
    engine::Engine world;
    engine::GameObject* o = world.CreateObject("Button");
    auto* image = o->AddComponent<engine::Image>();
    auto* label = o->AddComponent<engine::Text>();
    engine::SpriteHandle icon = engine::SpriteHandle::Load("Sprites/UI/coin");
    const PopupButtonCase cases[] = {
        {"full record", true, ButtonData{true, icon, "Buy", [] {}}, "Buy", true, true},
        {"empty text keeps the label", true, ButtonData{true, icon, "", [] {}}, "Before", true, true},
        {"no icon keeps the picture", true, ButtonData{true, {}, "Buy", {}}, "Buy", false, false},
        {"a record that does not exist", true, ButtonData{false, icon, "Buy", [] {}}, "Before", false, false},
        {"no record", false, {}, "Before", false, false},
    };
    // Each part of a record is judged separately. The "no icon" row still changes the label to
    // "Buy" while picture and action stay, and the row whose first field is false changes nothing
    // although its other fields are filled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Image and label are shared by the rows, so both go back to a known state first;
        // otherwise a row could pass on what the previous one left.
        image->sprite = {};
        label->text = "Before";
        int before = 0;
        // The starting action counts its own calls. If Set replaced it, Invoke leaves the counter
        // at 0; if Set kept it, the counter becomes 1.
        ButtonUI b{image, label, [&before] { ++before; }};
        b.Set(c.given ? &c.data : nullptr);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(!image->sprite.IsEmpty(), c.iconChanged);
        b.Invoke();
        EXPECT_EQ(before, c.actionChanged ? 0 : 1);
    }
    ButtonUI none;
    none.Invoke();  // no action: nothing happens
}

TEST(IconedButton, TheIconSinksWhilePressedAndComesBackOnRelease) {
    engine::Engine world;
    auto root = engine::GameObject::Create("Button");
    root->AddComponent<engine::RectTransform>();
    auto* button = root->AddComponent<engine::Button>();
    root->AddComponent<IconedButton>();
    auto icon = engine::GameObject::Create("Icon");
    auto* r = icon->AddComponent<engine::RectTransform>();
    r->Stretch();
    // Insets of 4 on each side give the press known numbers: sinking lowers both corners by 1, so
    // (4, 4) becomes (4, 3) and (-4, -4) becomes (-4, -5).
    r->SetOffsetMin({4, 4});
    r->SetOffsetMax({-4, -4});
    // Only ownership moves to the parent; r still points to the same component and stays usable
    // below.
    root->AddChild(std::move(icon));
    world.Adopt(std::move(root));
    world.Step(0.02f);

    engine::PointerEventData e;
    e.pointerId = 1;
    button->OnPointerDown(e);
    EXPECT_EQ(r->offsetMin(), engine::Vector2(4, 3));
    EXPECT_EQ(r->offsetMax(), engine::Vector2(-4, -5));
    button->OnPointerUp(e);
    EXPECT_EQ(r->offsetMin(), engine::Vector2(4, 4));
    EXPECT_EQ(r->offsetMax(), engine::Vector2(-4, -4));
    EXPECT_EQ(IconPos(4, -4, -4, 4).ToString(), "(-4, 4)");
}

TEST(IconedButton, ParametersMoveTheNamedIconAside) {
    engine::Engine world;
    auto root = engine::GameObject::Create("Button");
    root->AddComponent<engine::RectTransform>();
    auto* button = root->AddComponent<engine::Button>();
    auto* params = root->AddComponent<IconedButtonParams>();
    params->horizontalOffset = 2;
    params->verticalOffset = 3;
    root->AddComponent<IconedButton>();
    auto picture = engine::GameObject::Create("Picture");
    auto* r = picture->AddComponent<engine::RectTransform>();
    engine::GameObject* p = root->AddChild(std::move(picture));
    // The icon is handed over by reference here, and its object is called "Picture". The reference
    // can be set only now, because AddChild returns the pointer.
    params->Icon = p;
    world.Adopt(std::move(root));
    world.Step(0.02f);
    // Read after the first step, so the checks compare with the layout in force just before the
    // press. Offsets 2 and 3 are subtracted from x and y of both corners, which is why the size
    // holds.
    const engine::Vector2 lo = r->offsetMin(), hi = r->offsetMax();
    engine::PointerEventData e;
    e.pointerId = 1;
    button->OnPointerDown(e);
    EXPECT_EQ(r->offsetMin(), engine::Vector2(lo.x - 2, lo.y - 3));
    EXPECT_EQ(r->offsetMax(), engine::Vector2(hi.x - 2, hi.y - 3));
    EXPECT_EQ(r->size(), hi - lo) << "the icon keeps its size";
    button->OnPointerUp(e);
    EXPECT_EQ(r->offsetMin(), lo);
}

}  // namespace
}  // namespace game
