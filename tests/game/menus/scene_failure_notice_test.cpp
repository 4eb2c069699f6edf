// A screen whose scene cannot be built leaves the player on the screen they were on, with a
// window saying so in their language.

#include "game/menus/scene_failure_notice.h"

#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"
#include "game/menus/abstract_popup.h"
#include "game/menus/popup_manager.h"
#include "menu_fixture.h"

namespace game {
namespace {

using SceneFailure = menu_test::MenuFixture;

TEST_F(SceneFailure, AScreenThatCannotBeOpenedLeavesTheMenuWithAMessage) {
    for (const char* language : {"en", "de", "ua", "bel"}) {
        SCOPED_TRACE(language);
        TearDown();
        SetUp();
        Boot();
        // The first start's daily prize panel is put aside first.
        for (auto& w : PopupManager::Instance->activeWindows)
            if (AbstractPopup* p = w.Get()) p->Close();
        Step();
        TranslationManager::ChangeLanguage(language);
        world->LoadScene("NoSuchScreen");
        Step(2);
        EXPECT_EQ(world->ActiveSceneName(), "MainMenu");
        EXPECT_NE(At("Canvas/Main/KindTanks"), nullptr) << "the menu is still there";
        ASSERT_EQ(PopupManager::Instance->OpenCount(), 1u) << "and says what happened";
        engine::GameObject* window = PopupManager::Instance->activeWindows.back()->gameObject();
        const std::string top = window->Find("Window/Top")->GetComponent<engine::Text>()->text;
        EXPECT_EQ(top, TranslationManager::Word("Help", "Label.SceneFailed"));
        EXPECT_NE(top, "undefined");
    }
}

}  // namespace
}  // namespace game
