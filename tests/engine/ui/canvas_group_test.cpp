/*
 * Builds small canvas trees and checks how CanvasGroup settings combine from an object up through
 * its ancestors: alpha multiplies, while the interactable and raycast flags must hold at every
 * level. The static queries are asked first. Two of the tests also build a whole render frame and
 * look up a draw command by its source, so the fade is checked in what gets drawn too.
 */
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {
struct CanvasGroupTest : UiFixture {};

// Returns the first command, in pass order, whose source contains the fragment, or null when none
// does. The result points into the frame, so the frame must outlive it. A parent's path is also a
// substring of its children's paths, so the order of commands decides which one is found.
const DrawCommand* FindCommand(const RenderFrame& f, const std::string& fragment) {
    for (auto& p : f.passes)
        for (auto& c : p.commands)
            if (c.source.find(fragment) != std::string::npos) return &c;
    return nullptr;
}
}  // namespace

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement(canvas, "Panel", {0, 0}, {400, 400});
    GameObject* icon = MakeElement(panel, "Icon", {0, 0}, {50, 50});
    GameObject* badge = MakeElement(icon, "Badge", {0, 0}, {10, 10});
    icon->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    icon->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The badge has no group of its own yet, so it gets 0.5 from the panel times 0.5 from the
    // icon.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(badge), 0.25f);
    // The image's own alpha joins the product: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->DrawColor().a, 0.2f);
    badge->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(badge), 1.0f);

    RenderFrame frame = FrameBuilder::Build();
    const DrawCommand* drawn = FindCommand(frame, "Canvas/Panel/Icon");
    ASSERT_NE(drawn, nullptr);
    ASSERT_FALSE(drawn->vertices.empty());
    EXPECT_FLOAT_EQ(drawn->vertices[0].color.a, 0.2f);
}

TEST_F(CanvasGroupTest, InteractableAndBlockingCombineAsAnd) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement(canvas, "Panel", {0, 0}, {400, 400});
    GameObject* leaf = MakeElement(panel, "Leaf", {0, 0}, {50, 50});
    auto* outer = panel->AddComponent<CanvasGroup>();
    auto* inner = leaf->AddComponent<CanvasGroup>();
    outer->interactable = false;
    EXPECT_FALSE(CanvasGroup::InteractableAt(leaf));
    outer->interactable = true;
    inner->blocksRaycasts = false;
    EXPECT_TRUE(CanvasGroup::InteractableAt(leaf));
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(leaf));
    // Flags act downwards only: the leaf's false does not reach its parent.
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(panel));
    inner->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(leaf)) << "a disabled group has no effect";
}

TEST_F(CanvasGroupTest, LabelsCarryTheirMarkupAndFadeIntoDrawCommands) {
    GameObject* canvas = MakeCanvas();
    // Made without an image, so the text is the only graphic added to the label.
    GameObject* label = MakeElement(canvas, "LevelLabel", {0, 0}, {400, 60}, false);
    auto* text = label->AddComponent<Text>();
    text->text = "Level <color=#ffcc00>5</color>";
    text->color = Color::White();
    text->fontSize = 30;
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RenderFrame frame = FrameBuilder::Build();
    const DrawCommand* drawn = FindCommand(frame, "LevelLabel");
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->kind, DrawCommand::Kind::Text);
    ASSERT_EQ(drawn->text.runs.size(), 2u);
    EXPECT_EQ(drawn->text.runs[1].text, "5");
    // The markup gives no alpha, so the run has the label's 1 times the canvas group's 0.5.
    EXPECT_FLOAT_EQ(drawn->text.runs[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(drawn->text.pixelSize, 30.0f);
}
