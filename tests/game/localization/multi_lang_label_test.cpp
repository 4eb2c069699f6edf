// A label made in code, keyed right after it is added (the desktop advertisement stand-in of the
// double-prize button does so), looks up nothing until it has its key.

#include "game/localization/multi_lang_label.h"

#include "../menus/menu_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"

namespace game {
namespace {

using CodeMadeLabel = menu_test::MenuFixture;

TEST_F(CodeMadeLabel, AddingALabelThenKeyingItLogsNoMissingText) {
    Boot();
    engine::LogCapture log;
    engine::GameObject* o = world->CreateObject("Title");
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<MultiLangLabel>()->SetKey("Ads", "Label.Advertisement");
    EXPECT_EQ(text->text, TranslationManager::Word("Ads", "Label.Advertisement"));
    EXPECT_FALSE(log.Contains("Translation: no text")) << "a key-less label asked for a text";
    EXPECT_NE(text->text, "undefined");
}

}  // namespace
}  // namespace game
