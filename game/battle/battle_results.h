#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/ads/ad_type.h"
#include "game/battle/battle_pay.h"
#include "game/battle/battle_stats.h"
#include "game/battle/game_type.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The result screen in the battle's end menu: decides victory, defeat or a plain end, turns
/// the battle's earnings record into coins, experience and gems, pays them into the saved
/// progress, lets the mode advance the campaign, and offers to double the prize for a rewarded
/// advertisement (once per screen).
class BattleStatsCounter : public engine::Component {
public:
    enum class EndingType { Victory = 0, Defeat = 1, BattleEnded = 2 };

    /// What the last count paid (for headless runs and tools).
    struct Payout {
        int coins = 0;
        int exp = 0;
        int gems = 0;
        bool isVictory = false;
        /// The amounts reached the saved progress file (false without the synchronizer holder, or
        /// when the write failed or the file is left alone this run).
        bool paid = false;
        /// How many payouts the screen made (2 after a doubled prize).
        int counts = 0;
    };
    static Payout LastPayout;

    /// The outcome for the achievement system; it sets these while it lives.
    static std::function<void(GameType)> OnGameWinned;
    static std::function<void(GameType)> OnGameLost;

    engine::Ref<engine::GameObject> PanelVictory;
    engine::Ref<engine::GameObject> PanelDefeat;
    engine::Ref<engine::GameObject> PanelBattleEnded;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Slider> ExpStripe;
    engine::Ref<engine::Text> ExpStripeLabel;
    engine::Ref<engine::Text> ExpEarned;
    engine::Ref<engine::Text> Coins;
    engine::Ref<engine::Text> Gems;
    engine::Ref<engine::GameObject> GemsItem;
    engine::Ref<engine::GameObject> ButtonNext;
    engine::Ref<engine::GameObject> ButtonRestart;
    /// The double-prize and main-menu buttons (the next and replay buttons are the two above).
    engine::Ref<engine::GameObject> ButtonDouble;
    engine::Ref<engine::GameObject> ButtonMenu;

    bool isVictory = false;
    EndingType endingType = EndingType::Victory;
    bool videoWatched = false;
    /// Running totals of this screen (every count added up).
    int coins = 0;
    int gems = 0;
    int exp = 0;

    /// Counts, pays and advances the campaign, once per screen; later calls answer the same
    /// amounts without paying again. A battle that was not fought pays nothing.
    BattleStats CountResults();
    /// Fills the labels; the argument is not consulted.
    void Render(bool doublePrize);
    void SetResultPanel();
    /// Shows the next-battle button and hides the replay one.
    void SetButtonNext();
    /// Shows the replay button and hides the next-battle one.
    void SetButtonReload();
    /// The double-prize button: a rewarded advertisement, once per screen, that pays the
    /// battle's prize once more.
    void DoublePrize();
    void OnGivePrize(const AdReward& reward);
    /// CountResults, then Render.
    void _Start();

    /// The button actions: the next battle (the campaign's next level was saved by the count),
    /// the same battle again, the main menu.
    void NextBattle();
    void RestartBattle();
    void ToMainMenu();

    void Awake() override;
    void Start() override { _Start(); }
    const char* TypeName() const override { return "BattleStatsCounter"; }
    static void Describe(engine::TypeDescriptor<BattleStatsCounter>& d);

private:
    /// Decides the outcome (victory, defeat, a plain end), shows its buttons, adds a single
    /// player's victory bonus to the battle's earnings, and answers the outcome's pay rates.
    BattlePay CountOutcome();
    /// Pays, advances the campaign, counts the statistics and the outcome's achievements, all as
    /// one change of the save files; fills LastPayout.
    void CommitPay(const BattleStats& pay);
    /// Adds a prize to the running totals and pays it; false when there is nowhere to pay.
    bool Pay(const BattleStats& prize);

    int countsDone = 0;
    /// What the battle itself earned (the first count), which the doubled prize pays again.
    BattleStats baseCount;
};

}  // namespace game
