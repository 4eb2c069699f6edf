"""The reward screens: chest slots and badges on the main menu, the shop, the one-play rooms (chest
opening, level-up), the achievements screen and the daily prize panel. Called from menugen.py's
main(); uses its helpers and palette."""

import menugen as mg
from menugen import (BG, BRASS, BLUE, CARD, GREEN, GREY, MUTED, PANEL, RED, SAND, TEAM_TINT, WHITE, bound,
                     button, image, label, node, overlay_canvas, rect, scene, stretch, text, camera, write)

DARK = [0.1, 0.12, 0.1, 1]
SOUNDS = {"coins": {"asset": "Sounds/CoinsDrop"}, "prize": {"asset": "Sounds/PrizeGet"},
          "success": {"asset": "Sounds/Success"}}
WINDOW = {"asset": "UI Source/Menus/PopupWindow"}


def fitted(n, least=12):
    """A label whose code-set text shrinks to fit its box."""
    n["components"][1]["bestFit"] = True
    n["components"][1]["minFontSize"] = least
    return n


def badge(name, pos, count=False):
    """A red marker on a button's corner; with count, a number in it."""
    kids = [node("Count", [stretch(), text("" if count else "!", 20, WHITE, outline=1)])]
    return node(name, [rect(pos, (34, 34)), image(RED, "Sprites/UI/button")], kids)


# --- main menu ------------------------------------------------------------------------------------

def main_menu_children():
    """The chest slots (bottom centre) and the Shop, Achievements and daily prize buttons (bottom
    right), for the main menu's "Main" panel."""
    chests = node("Chests", [rect((0, -284), (510, 150)),
                             {"type": "SlotsScrollLoader", "SlotItem": {"asset": "UI Source/Menus/SlotItem"},
                              "spacing": 170}],
                  [node("Placeholder", [rect((0, 0), (160, 150))])])
    chest_badge = node("ChestsBadge", [rect((-240, -222), (40, 40)),
                                       {"type": "ChestsButton", "Notification": {"ref": "Canvas/Main/ChestsBadge/Badge"}}],
                       [badge("Badge", (0, 0))])

    def side(name, key, x, icon, extra, kids=()):
        b = button(name, key, (x, -290), (112, 150), BRASS if name == "Shop" else CARD, extra, font=18,
                   icon=icon, icon_size=(64, 64))
        b["children"] += list(kids)
        return b

    shop = side("Shop", ("Menu", "Button.Shop"), 330, "Sprites/UI/coins_pile",
                [{"type": "ButtonGotoScene", "SceneName": "ShopMenu"}])
    achievements = side("Achievements", ("Menu", "Button.Rewards"), 450, "Sprites/UI/star",
                        [{"type": "ButtonGotoScene", "SceneName": "Achievements"},
                         {"type": "AchievementsButton", "Notification": {"ref": "Canvas/Main/Achievements/Badge"},
                          "Count": {"ref": "Canvas/Main/Achievements/Badge/Count"}}],
                        [badge("Badge", (46, 66), count=True)])
    daily = side("Daily", ("Rewards", "Button.Daily"), 570, "Sprites/UI/gem",
                 [{"type": "DailyPrizeButton", "Notification": {"ref": "Canvas/Main/Daily/Badge"}},
                  {"type": "DailyPrizeInit"}],
                 [badge("Badge", (46, 66))])
    return [chests, chest_badge, shop, achievements, daily]


# --- templates ------------------------------------------------------------------------------------

def slot_item():
    def part(name, kids, active=True):
        return node(name, [rect((0, 0), (164, 150))], kids, active)

    empty_top = part("EmptyTop", [
        node("Picture", [rect((0, 18), (60, 50)), image([1, 1, 1, 0.18], "Sprites/UI/chest_wooden", aspect=True)]),
        label("Label", ("Chests", "Label.Empty"), (0, 58), (156, 28), 18, MUTED)])
    empty_bottom = part("EmptyBottom", [
        button("GetChest", ("Chests", "Button.GetChest"), (0, -45), (150, 46), GREY,
               [{"type": "ButtonGotoScene", "SceneName": "ShopMenu"}], font=18)])
    filled_top = part("FilledTop", [
        label("Name", None, (0, 58), (156, 28), 18, SAND),
        node("Picture", [rect((0, 18), (64, 52)), image(WHITE, aspect=True)])])
    slider = node("Timer", [rect((0, -36), (140, 8)), image([0.3, 0.33, 0.3, 1]),
                            {"type": "Slider", "interactable": False, "fillRect": {"ref": "FilledBottom/Timer/Fill"}}],
                  [node("Fill", [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(SAND)])])
    filled_bottom = part("FilledBottom", [
        label("Dial", None, (0, -18), (156, 26), 20, WHITE),
        slider,
        button("WatchAd", ("Battle", "Button.WatchAd"), (0, -60), (150, 28), BLUE, [{"type": "WatchChestAds"}],
               font=15)])
    ready_bottom = part("ReadyBottom", [
        button("Open", ("Chests", "Button.Open"), (0, -42), (150, 50), GREEN, font=22)], active=False)
    action = node("OpenAction", [rect(), {"type": "ButtonOnePlay", "roomType": 0},
                                 {"type": "ButtonGotoScene", "SceneName": "OnePlayScene"}])
    return {"$type": "Template", "name": "SlotItem", "components": [
        rect((0, 0), (164, 150)), image(CARD, "Sprites/UI/panel"),
        {"type": "SlotItem", "EmptyTop": {"ref": "EmptyTop"}, "EmptyBottom": {"ref": "EmptyBottom"},
         "FilledTop": {"ref": "FilledTop"}, "FilledBottom": {"ref": "FilledBottom"},
         "ReadyBottom": {"ref": "ReadyBottom"}, "ButtonAds": {"ref": "FilledBottom/WatchAd"},
         "ChestName": {"ref": "FilledTop/Name"}, "TimerDial": {"ref": "FilledBottom/Dial"},
         "ChestSpritePlace": {"ref": "FilledTop/Picture"}, "TimerSlider": {"ref": "FilledBottom/Timer"},
         "onePlay": {"ref": "OpenAction"}, "gotoScene": {"ref": "OpenAction"}}],
        "children": [empty_top, empty_bottom, filled_top, filled_bottom, ready_bottom, action]}


def item_prize():
    return {"$type": "Template", "name": "ItemPrize", "components": [
        rect((0, 0), (170, 230)),
        {"type": "ItemPrize", "Name": {"ref": "Name"}, "amount": {"ref": "Amount"},
         "UnitObjPlace": {"ref": "Picture"}, "UnitObjTop": {"ref": "Picture/Top"}, "Background": {"ref": "Background"}}],
        "children": [
            node("Background", [stretch(), image(WHITE, "Sprites/UI/panel")]),
            node("Inner", [stretch(6), image(PANEL, "Sprites/UI/panel")]),
            node("Picture", [rect((0, 25), (120, 120)), image(TEAM_TINT, aspect=True)],
                 [node("Top", [stretch(), image(TEAM_TINT, aspect=True)])]),
            label("Name", None, (0, -60), (156, 34), 22, WHITE, outline=1),
            label("Amount", None, (0, -92), (156, 34), 28, SAND, outline=1),
        ]}


def popup_daily():
    days, tiles = [], []
    for i in range(7):
        path = f"Window/Days/Day{i + 1}"
        days.append({"text": {"ref": f"{path}/Text"}, "bkg": {"ref": path}, "prize": {"ref": f"{path}/Prize"},
                     "icon": {"ref": f"{path}/Icon"}})
        tiles.append(node(f"Day{i + 1}", [rect((-366 + 122 * i, 0), (112, 160)), image(WHITE, "Sprites/UI/button")], [
            label("Text", None, (0, 54), (104, 34), 22, DARK),
            node("Icon", [rect((0, 4), (56, 56)), image(WHITE, aspect=True)]),
            fitted(label("Prize", None, (0, -50), (104, 40), 22, DARK)),
        ]))
    window = node("Window", [rect((0, 0), (920, 470)), image(PANEL, "Sprites/UI/panel", raycast=True)], [
        label("Title", ("Popup", "Label.DailyLoginBonus"), (0, 190), (760, 64), 40, SAND, outline=2),
        button("Close", "", (420, 195), (56, 56), RED, icon="Sprites/UI/close", icon_size=(32, 32)),
        node("Days", [rect((0, 35), (880, 170))], tiles),
        node("Mark", [rect((-18, -64), (34, 34), (1, 1)), image(WHITE, "Sprites/UI/check", aspect=True)]),
        button("Collect", ("Popup", "Button.Collect"), (0, -165), (300, 76), GREEN, font=32),
        label("Countdown", None, (0, -165), (760, 60), 30, SAND),
    ])
    return {"$type": "Template", "name": "PopupDaily", "components": [
        stretch(),
        {"type": "PopupDaily", "days": days, "currentDayColor": BRASS, "defaultDayTextColor": DARK,
         "selectedDayTextColor": WHITE, "objCompleted": {"ref": "Window/Mark"},
         "buttonCollect": {"ref": "Window/Collect"}, "buttonClose": {"ref": "Window/Close"},
         "countdown": {"ref": "Window/Countdown"}, "prizeSound": SOUNDS["prize"]}],
        "children": [window]}


def achievement_item():
    def state(name, key, color, is_button):
        comps = [rect((470, 0), (150, 44)), image(color, "Sprites/UI/button", raycast=is_button)]
        if is_button:
            comps.append({"type": "Button"})
        return node(name, comps, [node("Label", [stretch(), text("", 20, WHITE, outline=1.5), bound(key)])])

    bar = node("Progress", [rect((20, 0), (220, 16)), image([0.3, 0.33, 0.3, 1]),
                            {"type": "Slider", "interactable": False, "fillRect": {"ref": "Progress/Fill"}}],
               [node("Fill", [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(WHITE)])])
    return {"$type": "Template", "name": "AchievementItem", "components": [
        rect((0, 0), (1100, 56)), image(CARD, "Sprites/UI/panel"),
        {"type": "AchievementItem", "Icon": {"ref": "Icon"}, "SliderFill": {"ref": "Progress/Fill"},
         "RewardIcon": {"ref": "RewardIcon"}, "Name": {"ref": "Name"}, "ProgressCounter": {"ref": "Counter"},
         "RewardAmount": {"ref": "Reward"}, "ProgressBar": {"ref": "Progress"},
         "ButtonInProgress": {"ref": "InProgress"}, "ButtonClaim": {"ref": "Claim"}, "ButtonClaimed": {"ref": "Claimed"},
         "ColTextCompleted": [0.45, 0.9, 0.5, 1], "ColTextUncompleted": WHITE, "successSound": SOUNDS["success"]}],
        "children": [
            node("Icon", [rect((-522, 0), (44, 44)), image(SAND, aspect=True)]),
            fitted(label("Name", None, (-300, 0), (380, 50), 22, WHITE, "MiddleLeft")),
            bar,
            label("Counter", None, (200, 0), (120, 44), 22, WHITE),
            node("RewardIcon", [rect((292, 0), (30, 30)), image(WHITE, aspect=True)]),
            label("Reward", None, (345, 0), (64, 44), 22, SAND, "MiddleLeft"),
            state("InProgress", ("Rewards", "Label.InProgress"), GREY, False),
            state("Claim", ("Rewards", "Button.Claim"), GREEN, True),
            state("Claimed", ("Rewards", "Label.Claimed"), DARK, False),
        ]}


# --- the shop -------------------------------------------------------------------------------------

def shop_tile(name, pos, kind, picture, title, currency, price, amount, extra=None):
    path = f"Canvas/Items/{name}"
    buy = {
        "Coins": button("BuyCoins", None, (0, -55), (180, 50), GREEN, children=[
            node("Icon", [rect((-50, 0), (34, 34)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
            label("Price", None, (20, 0), (110, 44), 26, WHITE, outline=1.5)]),
        "Gems": button("BuyGems", None, (0, -55), (180, 50), BLUE, children=[
            node("Icon", [rect((-50, 0), (34, 34)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
            label("Price", None, (20, 0), (110, 44), 26, WHITE, outline=1.5)]),
        "Ads": button("BuyAds", ("Battle", "Button.WatchAd"), (0, -55), (180, 50), BRASS, font=22),
    }
    item = {"type": kind, "labelAmount": {"ref": f"{path}/Amount"}, "buttonCoins": {"ref": f"{path}/BuyCoins"},
            "buttonGems": {"ref": f"{path}/BuyGems"}, "buttonAds": {"ref": f"{path}/BuyAds"},
            "currencyType": {"Coins": 0, "Gems": 1, "Ads": 2}[currency], "price": price, "amount": amount,
            "coinsDrop": SOUNDS["coins"]}
    item.update(extra or {})
    return node(name, [rect(pos, (230, 170)), image(CARD, "Sprites/UI/panel"), item], [
        label("Title", title, (0, 62), (220, 34), 20, SAND),
        node("Picture", [rect((-40, 10), (70, 62)), image(WHITE, picture, aspect=True)]),
        label("Amount", None, (45, 10), (100, 50), 30, WHITE, "MiddleLeft", outline=1),
        buy["Coins"], buy["Gems"], buy["Ads"],
    ])


def shop_scene():
    chest_full = {"popup": WINDOW, "translate": True, "topLabel": "TopLabel.ChestsFull", "buttonExit": False,
                  "infoLabel": "InfoLabel.ChestsFull", "buttonDecline": {"Exists": False},
                  "buttonAccept": {"Exists": True, "Text": "Button.Ok"}, "buttonAlternate": {"Exists": False}}

    def chest(name, x, chest_name, currency, price):
        return shop_tile(name, (x, 160), "ChestResourceItem", f"Sprites/UI/chest_{chest_name.lower()}",
                         ("Chests", f"Chest.{chest_name}"), currency, price, 1,
                         {"Item": {"asset": f"Chests/{chest_name}"}, "popupData": chest_full})

    def resource(name, x, y, product, what, currency, price, amount):
        picture = "Sprites/UI/coins_pile" if what == 0 else "Sprites/UI/gem"
        return shop_tile(name, (x, y), "ShopResourceItem", picture, ("Shop", f"Product.{product}"), currency,
                         price, amount, {"productType": what})

    # The pack shows both amounts itself, so its amount label is not the item's.
    pack = shop_tile("UniversalPack", (420, -30), "UniversalPackItem", "Sprites/UI/coins_pile",
                     ("Shop", "Product.UniversalPack"), "Ads", 0, 0, {"Coins": 200, "Gems": 2, "labelAmount": None})
    pack["children"][2] = node("Amount", [rect((45, 10), (110, 50))], [
        label("Coins", None, (0, 12), (110, 26), 22, WHITE, "MiddleLeft", outline=1),
        label("Gems", None, (0, -14), (110, 26), 22, WHITE, "MiddleLeft", outline=1)])
    pack["children"][2]["children"][0]["components"][1]["text"] = "+200"
    pack["children"][2]["children"][1]["components"][1]["text"] = "+2"
    pack["children"][2]["children"].append(
        node("GemIcon", [rect((-8, -14), (24, 24)), image(WHITE, "Sprites/UI/gem", aspect=True)]))
    items = node("Items", [rect((0, 0), (1280, 720))], [
        chest("Wooden", -300, "Wooden", "Coins", 150),
        chest("WoodenAd", -60, "Wooden", "Ads", 0),
        chest("Lazurite", 180, "Lazurite", "Gems", 15),
        chest("Sapphire", 420, "Sapphire", "Gems", 40),
        resource("TinyOfGold", -300, -30, "TinyOfGold", 0, "Ads", 0, 100),
        resource("BagOfGold", -60, -30, "BagOfGold", 0, "Gems", 5, 500),
        resource("PurseOfGold", 180, -30, "PurseOfGold", 0, "Gems", 12, 1500),
        pack,
        resource("TinyOfGems", -300, -220, "TinyOfGems", 1, "Ads", 0, 2),
        resource("BagOfGems", -60, -220, "BagOfGems", 1, "Coins", 600, 10),
        resource("BoxOfGems", 180, -220, "BoxOfGems", 1, "Coins", 1600, 30),
        resource("ChestOfGems", 420, -220, "ChestOfGems", 1, "Coins", 5000, 100),
    ])
    captions = [label(f"Caption{key}", ("Shop" if key == "Chests" else "Rewards", f"Label.{key}"), (-530, y), (200, 60), 28, SAND, "MiddleLeft",
                      wrap=True)
                for key, y in (("Chests", 160), ("Coins", -30), ("Gems", -220))]
    balance = node("Balance", [rect((420, 310), (380, 60)),
                               {"type": "ShopDataViewer", "coins": {"ref": "Canvas/Balance/Coins"},
                                "gems": {"ref": "Canvas/Balance/Gems"}}], [
        node("CoinIcon", [rect((-150, 0), (40, 40)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
        label("Coins", None, (-70, 0), (120, 50), 30, SAND, "MiddleLeft"),
        node("GemIcon", [rect((40, 0), (40, 40)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
        label("Gems", None, (120, 0), (120, 50), 30, SAND, "MiddleLeft"),
    ])
    canvas = overlay_canvas([
        node("Background", [stretch(), image(BG)]),
        label("Title", ("Shop", "Button.Back"), (0, 310), (500, 70), 48, SAND, outline=2),
        mg.back_button([{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], ("Games", "Button.Back"), (-480, 310)),
        balance,
    ] + captions + [items], extra=[{"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}}])
    return scene([camera(), canvas])


# --- the one-play scene: the chest-opening and level-up rooms --------------------------------------

def one_play_scene():
    def ok(room):
        return button("Back", ("Popup", "Button.Ok"), (0, -290), (300, 80), GREEN,
                      [{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], font=34)

    def flash():
        # A burst of light as the room opens; it takes the taps while it lasts, so a tap meant
        # for the chest or the last screen does not leave the room before the prizes are seen.
        return node("Flash", [stretch(), image([1, 0.95, 0.8, 1], "Sprites/UI/white", raycast=True),
                              {"type": "CanvasGroup"},
                              {"type": "TweenFade", "endValue": 0, "duration": 0.6, "startDelay": 0.2}])

    chest_room = node("ChestOpen", [stretch(),
                                    {"type": "OnePlayChestOpen", "roomType": 0, "cardsContainer": {"ref": "Canvas/ChestOpen/Cards"},
                                     "prizeTemplate": {"asset": "UI Source/Menus/ItemPrize"},
                                     "buttonOk": {"ref": "Canvas/ChestOpen/Back"},
                                     "chest": {"ref": "Canvas/ChestOpen/Chest"},
                                     "chestName": {"ref": "Canvas/ChestOpen/ChestName"},
                                     "rotateEffect": {"ref": "Canvas/ChestOpen/Rays"}, "source": SOUNDS["prize"]}], [
        label("Title", ("Rewards", "Label.YourPrizes"), (0, 270), (900, 80), 56, SAND, outline=3),
        node("Rays", [rect((0, 10), (620, 620)), image([1, 0.9, 0.6, 0.16], "Sprites/UI/star", aspect=True)]),
        node("Chest", [rect((0, 20), (240, 200)), image(WHITE, aspect=True)]),
        label("ChestName", None, (0, -120), (600, 60), 36, WHITE, outline=2),
        node("Cards", [rect((0, 10), (1200, 240))]),
        ok("ChestOpen"),
        flash(),
    ])
    level_room = node("NewLevel", [stretch(),
                                   {"type": "OnePlayLevelUp", "roomType": 1, "labelLevel": {"ref": "Canvas/NewLevel/Star/Level"},
                                    "labelCoins": {"ref": "Canvas/NewLevel/Coins/Amount"},
                                    "labelGems": {"ref": "Canvas/NewLevel/Gems/Amount"},
                                    "player": SOUNDS["success"]},
                                   # Now and then a full-screen advertisement follows a level-up.
                                   {"type": "ShowInterstitial", "chance": 30}], [
        label("Title", ("Rewards", "Label.LevelUp"), (0, 270), (900, 80), 60, SAND, outline=3),
        label("Hint", ("Rewards", "Label.NewLevel"), (0, 200), (900, 50), 28, MUTED, bold=False),
        node("Star", [rect((0, 40), (240, 240)), image(BRASS, "Sprites/UI/star", aspect=True)],
             [label("Level", None, (0, -8), (200, 100), 72, WHITE, outline=3)]),
        node("Coins", [rect((-130, -150), (220, 70))], [
            node("Icon", [rect((-60, 0), (56, 56)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
            label("Amount", None, (30, 0), (120, 60), 40, SAND, "MiddleLeft", outline=2)]),
        node("Gems", [rect((130, -150), (220, 70))], [
            node("Icon", [rect((-60, 0), (56, 56)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
            label("Amount", None, (30, 0), (120, 60), 40, SAND, "MiddleLeft", outline=2)]),
        ok("NewLevel"),
        flash(),
    ])
    canvas = overlay_canvas([node("Background", [stretch(), image(BG)]), chest_room, level_room],
                            extra=[{"type": "OnePlaySceneManager"}, {"type": "MenuNavigator"}])
    return scene([camera(), canvas])


# --- the achievements screen ---------------------------------------------------------------------

def achievements_scene():
    group = node("List", [rect((0, 0), (1280, 720)),
                          {"type": "AchievementScrollGroup", "AchievementTemplate": {"asset": "UI Source/Menus/AchievementItem"},
                           "buttonPrevious": {"ref": "Canvas/List/Previous"}, "buttonNext": {"ref": "Canvas/List/Next"},
                           "pageLabel": {"ref": "Canvas/List/Page"}, "unclaimedLabel": {"ref": "Canvas/Unclaimed"},
                           "rowsPerPage": 8, "rowStep": 62}], [
        node("Content", [rect((0, 225), (1100, 56))]),
        button("Previous", "<", (-200, -300), (120, 64), GREY, font=36),
        label("Page", None, (0, -300), (200, 60), 30, SAND),
        button("Next", ">", (200, -300), (120, 64), GREY, font=36),
    ])
    canvas = overlay_canvas([
        node("Background", [stretch(), image(BG)]),
        label("Title", ("Menu", "Button.Rewards"), (0, 310), (560, 70), 44, SAND, outline=2),
        mg.back_button([{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], ("Games", "Button.Back"), (-480, 310)),
        fitted(label("Unclaimed", None, (470, 310), (300, 50), 24, SAND)),
        group,
    ], extra=[{"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}}])
    return scene([camera(), canvas])


SCENES = ["Achievements"]


def main():
    write("scenes/ShopMenu.json", shop_scene())
    write("scenes/OnePlayScene.json", one_play_scene())
    write("scenes/Achievements.json", achievements_scene())
    write("UI Source/Menus/SlotItem.json", slot_item())
    write("UI Source/Menus/ItemPrize.json", item_prize())
    write("UI Source/Menus/PopupDaily.json", popup_daily())
    write("UI Source/Menus/AchievementItem.json", achievement_item())
