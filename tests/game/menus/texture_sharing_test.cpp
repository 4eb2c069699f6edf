// A row of twenty inventory cards draws its shared pictures from one table: each picture is
// loaded once by the renderer, however many cards show it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/render/frame_builder.h"
#include "engine/sdl/sdl_frame_renderer.h"
#include "engine/ui/image.h"
#include "game/menus/card.h"
#include "game/menus/screens/cards_scroll_loader.h"
#include "game/menus/screens/cards_scrolls_group.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/texture_flyweight.h"
#include "game/runtime/texture_user.h"
#include "game/units/unit.h"
#include "menu_fixture.h"

namespace game {
namespace {

class TextureSharing : public menu_test::MenuFixture {};

TEST_F(TextureSharing, TwentyCardsLoadEachPictureOnce) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        GTEST_SKIP() << "SDL has no software renderer here: " << SDL_GetError();
    }
    engine::Screen::SetResolution(1280, 720, false);
    Boot();
    Press("Canvas/Main/Inventory");
    Press("Canvas/TabTanks");
    CardsScrollLoader* row = CardsScrollsGroup::Instance->GetLoaderByType(GameType::Tanks);
    ASSERT_NE(row, nullptr);
    // Every tank is owned, so every card shows its picture, feature icon and values.
    std::vector<std::shared_ptr<Unit>> tanks =
        UnitsManager::OfType(SynchronizersBase::Instance->unitSynchronizer->GetAllUnits(), GameType::Tanks);
    ASSERT_FALSE(tanks.empty());
    for (auto& t : tanks) t->CardsAmount = 1;
    std::vector<std::shared_ptr<Unit>> twenty;
    while (twenty.size() < 20) twenty.push_back(tanks[twenty.size() % tanks.size()]);
    row->Clear();
    row->BuildCards(twenty);
    Step(2);
    ASSERT_EQ(row->Cards().size(), 20u);

    // The icons in sight hold the table's pictures, not pictures of their own (a hidden one takes
    // its picture when first shown).
    ASSERT_NE(TextureFlyweight::Instance, nullptr);
    for (Card* card : row->Cards())
        for (TextureUser* user : card->gameObject()->GetComponentsInChildren<TextureUser>()) {
            auto* image = user->gameObject()->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite.path, TextureFlyweight::Instance->GetTexture(user->TextureID).path)
                << user->gameObject()->name;
        }

    engine::RenderFrame frame = engine::FrameBuilder::Build();
    std::map<std::string, int> draws;
    for (const auto& pass : frame.passes)
        for (const auto& cmd : pass.commands)
            if (cmd.kind == engine::DrawCommand::Kind::Triangles && !cmd.texture.empty())
                ++draws[cmd.texture];
    {
        engine::sdl::FrameRenderer frames(renderer);
        frames.Draw(frame);
        EXPECT_EQ(frames.CachedTextureCount(), draws.size()) << "one load per picture";
    }
    // The cards in sight all draw the face and the heart, from one load each.
    EXPECT_GE(draws["Sprites/UI/card_face"], 4);
    EXPECT_GE(draws["Sprites/UI/power_health"], 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace game
