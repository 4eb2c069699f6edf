// Every bound label of the menus and the battle's panels, in every language at the desktop and
// two phone resolutions: it fits its box, and a long translation breaks onto a second line
// before it shrinks below the readable share of its size.

#include <SDL.h>

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_frame_renderer.h"
#include "engine/ui/text.h"
#include "game/battle/pause_manager.h"
#include "game/localization/translation_manager.h"
#include "menu_fixture.h"

namespace game {
namespace {

const std::pair<int, int> kSizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};

class TextFit : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!sdlRenderer) GTEST_SKIP() << "SDL has no software renderer here: " << SDL_GetError();
        renderer = std::make_unique<engine::sdl::FrameRenderer>(sdlRenderer);
    }
    void TearDown() override {
        renderer.reset();
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (surface) SDL_FreeSurface(surface);
        engine::Screen::Reset();
        MenuFixture::TearDown();
    }
    /// Every label the frame would draw that may shrink, and how it would be drawn.
    void CheckFrame(const std::string& where) {
        engine::RenderFrame frame = engine::FrameBuilder::Build();
        for (const engine::RenderPass& pass : frame.passes)
            for (const engine::DrawCommand& cmd : pass.commands) {
                if (cmd.kind != engine::DrawCommand::Kind::Text || cmd.text.minPixelSize <= 0.0f) continue;
                std::string text;
                for (const auto& run : cmd.text.runs) text += run.text;
                if (text.empty()) continue;
                ++checked;
                engine::sdl::FrameRenderer::FittedText fit = renderer->Fit(cmd.text);
                EXPECT_TRUE(fit.fits) << where << ": \"" << text << "\" (" << cmd.source << ") does not fit";
                EXPECT_GE(fit.pixelSize + 1.0f, cmd.text.readablePixelSize)
                    << where << ": \"" << text << "\" (" << cmd.source << ") shrinks to " << fit.pixelSize
                    << " px of " << cmd.text.pixelSize;
            }
    }
    /// Starts the game afresh at every size in every language and runs check there.
    void AtEverySizeAndLanguage(const std::function<void(const std::string& where)>& check) {
        for (auto [w, h] : kSizes)
            for (const char* language : {"en", "de", "ua", "bel"}) {
                const std::string where =
                    std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h);
                SCOPED_TRACE(where);
                TearDown();
                SetUp();
                engine::Screen::SetResolution(w, h, false);
                Boot();
                TranslationManager::ChangeLanguage(language);
                check(where);
            }
    }
    void ShowAll(engine::GameObject* o) {
        if (!o) return;
        o->SetActive(true);
        for (const auto& child : o->Children()) ShowAll(child.get());
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<engine::sdl::FrameRenderer> renderer;
    int checked = 0;
};

TEST_F(TextFit, MenuLabelsStayReadableInEveryLanguage) {
    AtEverySizeAndLanguage([this](const std::string& where) {
        Step(1);
        // Each panel of the main menu in turn, as the camera slides to it.
        for (const char* panel : {"Canvas/Main", "Canvas/Modes", "Canvas/Players"}) {
            for (const char* other : {"Canvas/Main", "Canvas/Modes", "Canvas/Players"})
                At(other)->SetActive(std::string(other) == panel);
            Step(1);
            CheckFrame(where + " " + panel);
        }
    });
    EXPECT_GT(checked, 100);
}

TEST_F(TextFit, BattlePanelLabelsStayReadableInEveryLanguage) {
    AtEverySizeAndLanguage([this](const std::string& where) {
        ASSERT_TRUE(world->LoadSceneNow("BattleScene"));
        Step(2);
        ASSERT_TRUE(PauseManager::Instance);
        // The panels one by one: the pause menu and its controls, the respawn panel, the
        // result screen.
        const std::string panels[] = {"PauseMenu", "Canvas/RespawnPanel", "Canvas/EndMenu"};
        for (const std::string& panel : panels) {
            engine::GameObject* shown =
                panel == "PauseMenu" ? PauseManager::Instance->PauseMenu.Get() : At("BattleUI/" + panel);
            ASSERT_TRUE(shown) << panel;
            ShowAll(shown);
            Step(1);
            CheckFrame(where + " " + panel);
            shown->SetActive(false);
        }
    });
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace game
