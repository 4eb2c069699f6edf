/*
 * Runs the chest-opening room in two stages. Play dresses the chest with the picture and name of
 * the next one and starts a coroutine; after openDelay that calls Open, which obtains the loot,
 * hides the chest and lays out a tile for each prize. Awake prepares the room by emptying the tile
 * container and hiding the OK button and the ray effect, which Open shows again. Update turns the
 * effect once startRotating is set.
 */
#include "game/menus/screens/one_play_chest_open.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_handle.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/menu_texts.h"
#include "game/menus/screens/item_prize.h"
#include "game/menus/screens/reward_commit.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/ui_fx_manager.h"

namespace game {

void OnePlayChestOpen::Describe(engine::TypeDescriptor<OnePlayChestOpen>& d) {
    d.Base<OnePlayRoom>();
    d.Field("cardsContainer", &OnePlayChestOpen::cardsContainer);
    d.Field("prizeTemplate", &OnePlayChestOpen::prizeTemplate);
    d.Field("buttonOk", &OnePlayChestOpen::buttonOk);
    d.Field("chest", &OnePlayChestOpen::chest);
    d.Field("chestName", &OnePlayChestOpen::chestName);
    d.Field("rotateEffect", &OnePlayChestOpen::rotateEffect);
    d.Field("source", &OnePlayChestOpen::source);
    d.Field("openDelay", &OnePlayChestOpen::openDelay);
    d.Field("tileSpacing", &OnePlayChestOpen::tileSpacing);
}
REGISTER_COMPONENT(OnePlayChestOpen);

void OnePlayChestOpen::Awake() {
    // Tiles left in the container by the scene would otherwise sit among the real prizes.
    if (engine::GameObject* c = cardsContainer.Get())
        for (auto& child : c->Children()) engine::Engine::Current()->Destroy(child.get());
    if (engine::GameObject* b = buttonOk.Get()) b->SetActive(false);
    if (engine::GameObject* r = rotateEffect.Get()) r->SetActive(false);
}

void OnePlayChestOpen::Play() {
    engine::Image* picture = chest.Get();
    // A random tilt within about ten either way, so the chest does not always stand the same.
    if (picture) picture->transform().localRotation = float(engine::Random::Range(-10, 10));
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ChestsSynchronizer* chests = holder ? holder->chestsSynchronizer : nullptr;
    // Used here only for the picture and name; the opening itself goes through RewardCommit in
    // Open. Without a chest the name is blanked and the authored picture stays.
    std::shared_ptr<Chest> next = chests ? chests->GetLastChest() : nullptr;
    if (picture && next && next->icon) picture->sprite = engine::SpriteHandle::From(*next->icon);
    if (engine::Text* t = chestName.Get())
        t->text = next ? MenuTexts::Translate("Chests", next->Name) : std::string();
    // Returns without waiting: the delay runs in the coroutine, and loot stays empty until it
    // ends.
    StartCoroutine(OpenAfterWobble());
}

engine::Routine OnePlayChestOpen::OpenAfterWobble() {
    co_await engine::WaitForSeconds(openDelay);
    Open();
}

void OnePlayChestOpen::Open() {
    // The chest is opened before any tile is made, so a missing container or template affects only
    // the display, not what was given.
    ChestOpening::Result opened = RewardCommit::OpenChest();
    loot = opened.loot;
    if (engine::Image* picture = chest.Get()) picture->gameObject()->SetActive(false);
    if (engine::Text* t = chestName.Get()) t->gameObject()->SetActive(false);
    // Only a warning: the method carries on so that the OK button still appears and the player is
    // not stuck in an empty room.
    if (!opened.chest) engine::Debug::LogWarning("OnePlayChestOpen: no chest was ready to open");
    if (UiFxManager::Instance && source) UiFxManager::Instance->Play(source);
    engine::GameObject* container = cardsContainer.Get();
    // Centres the row on the container. With a spacing of 190, three prizes sit at -190, 0 and
    // 190, and two at -95 and 95. The size check keeps an empty loot from wrapping the unsigned 0
    // - 1 to a huge number.
    const float first = -0.5f * tileSpacing * float(loot.size() > 0 ? loot.size() - 1 : 0);
    for (size_t i = 0; i < loot.size() && container && prizeTemplate; ++i) {
        engine::GameObject* tile = engine::Instantiate(prizeTemplate, container);
        if (!tile) continue;
        if (auto* rect = tile->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {first + tileSpacing * float(i), 0.0f};
        // Handed over straight after the tile is made, because ItemPrize draws from Prize in its
        // Start.
        if (auto* prize = tile->GetComponent<ItemPrize>()) prize->Prize = loot[i];
    }
    if (engine::GameObject* b = buttonOk.Get()) b->SetActive(true);
    if (engine::GameObject* r = rotateEffect.Get()) r->SetActive(true);
    startRotating = true;
}

void OnePlayChestOpen::Update() {
    if (!startRotating) return;
    // Scaled by the frame time, so the effect turns 10 per second at any frame rate.
    if (engine::GameObject* r = rotateEffect.Get()) r->transform.Rotate(10.0f * engine::Time::deltaTime);
}

}  // namespace game
