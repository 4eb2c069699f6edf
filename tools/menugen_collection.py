"""The collection's screens for tools/menugen.py: the inventory with its card template, the
statistics panel, and the player's strip (level, experience, coins, gems) that the main menu and
the selection screen place.

Imported by menugen.main(); every layout here is written through its helpers.
"""

from menugen import (BG, BLUE, BRASS, CARD, GREEN, GREY, MUTED, PANEL, RED, SAND, TEAM_TINT, WHITE, KIND,
                     back_button, bound, button, image, label, node, overlay_canvas, rect, scene, stretch, text,
                     camera, write)

# The shared picture table of the inventory (TextureFlyweight): indices are the TextureUsers' ids.
TEXTURES = [
    "Sprites/UI/feature_default",    # 0
    "Sprites/UI/feature_explosive",  # 1
    "Sprites/UI/feature_speed",      # 2
    "Sprites/UI/feature_fast_attack",  # 3
    "Sprites/UI/feature_armor",      # 4
    "Sprites/UI/feature_accuracy",   # 5
    "Sprites/UI/power_health",       # 6
    "Sprites/UI/power_damage",       # 7
    "Sprites/UI/arrow",              # 8
    "Sprites/UI/coin",               # 9
    "Sprites/UI/lock",               # 10
]
T = {path.rsplit("/", 1)[1]: i for i, path in enumerate(TEXTURES)}
FEATURES = [("featureDefault", "feature_default"), ("featureExplosive", "feature_explosive"),
            ("featureHighSpeed", "feature_speed"), ("featureFastAttack", "feature_fast_attack"),
            ("featureThickArmor", "feature_armor"), ("featureAccuracy", "feature_accuracy")]

CARD_W, CARD_H = 250, 430
DARK = [0.05, 0.06, 0.05, 0.72]


def shared_icon(name, pos, size, texture, active=True):
    """An icon whose picture comes from the screen's shared table."""
    return node(name, [rect(pos, size), image(WHITE, aspect=True), {"type": "TextureUser", "TextureID": T[texture]}],
                active=active)


def value_row(name, y, icon):
    return node(name + "Row", [rect((0, y), (200, 34))], [
        shared_icon("Icon", (-70, 0), (30, 30), icon),
        label(name, None, (20, 0), (140, 34), 24, WHITE, "MiddleLeft")])


def back_row(name, key, y):
    return node(name + "Row", [rect((0, y), (220, 64))], [
        label("Caption", ("Collection", key), (0, 14), (220, 30), 20, MUTED, bold=False),
        label(name, None, (0, -16), (220, 34), 28, WHITE)])


def card_name():
    """The unit's name across the card's top: a long one shrinks a little, then takes two lines,
    all inside the card, where the focus frame round the card never reaches it."""
    n = label("Name", None, (0, 187), (CARD_W - 20, 40), 28, WHITE, outline=1.5)
    n["components"][1]["bestFit"] = True
    n["components"][1]["minFontSize"] = 14
    return n


def card_template():
    """The inventory card: its face button turns it over; the upgrade button sits on the front."""
    popup = {"popup": {"asset": "UI Source/Menus/PopupWindow"}, "translate": False, "buttonExit": True,
             "buttonDecline": {"Exists": True}, "buttonAccept": {"Exists": True, "Icon": {"asset": "Sprites/UI/coin"}},
             "buttonAlternate": {"Exists": False}}
    features = node("Feature", [rect((92, 146), (44, 44)),
                                {"type": "FeatureManager", **{f: {"ref": f"Face/Front/Feature/{f}"} for f, _ in FEATURES}}],
                    [shared_icon(f, (0, 0), (40, 40), t) for f, t in FEATURES])
    front = node("Front", [stretch()], [
        card_name(),
        label("Level", None, (-30, 146), (160, 30), 22, SAND, "MiddleLeft"),
        features,
        node("Unit", [rect((0, 55), (150, 150)), image(TEAM_TINT, aspect=True)],
             [node("Top", [stretch(), image(TEAM_TINT, aspect=True)])]),
        value_row("HP", -40, "power_health"),
        value_row("Attack", -72, "power_damage"),
        value_row("Speed", -104, "arrow"),
    ])
    back = node("Back", [stretch()], [
        card_name(),
        back_row("RotateSpeed", "Label.RotateSpeed", 100),
        back_row("ReloadSpeed", "Label.ReloadSpeed", 20),
        node("PriceRow", [rect((0, -60), (220, 64))], [
            label("Caption", ("Collection", "Label.Price"), (0, 14), (220, 30), 20, MUTED, bold=False),
            shared_icon("Icon", (-40, -16), (28, 28), "coin"),
            label("Price", None, (20, -16), (120, 34), 28, SAND, "MiddleLeft")]),
    ], active=False)
    upgrade = node("Upgrade", [rect((0, -168), (CARD_W - 30, 90))], [
        node("Cards", [rect((0, 25), (200, 28)), image([0.1, 0.12, 0.1, 1]),
                       {"type": "Slider", "interactable": False, "fillRect": {"ref": "Upgrade/Cards/Fill"}}],
             [node("Fill", [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(GREY)]),
              label("Amount", None, (0, 0), (200, 28), 20, WHITE, outline=1.5)]),
        button("UpgradeButton", ("Collection", "Button.Upgrade"), (0, -20), (200, 46), GREEN, font=24),
    ])
    locked = node("Locked", [stretch()], [
        node("Shade", [stretch(), image(DARK, "Sprites/UI/card_face")]),
        shared_icon("Lock", (0, 55), (90, 90), "lock"),
    ])
    return {"$type": "Template", "name": "InventoryCard", "components": [
        rect((0, 0), (CARD_W, CARD_H)),
        {"type": "Card", "popupData": popup,
         "Name1": {"ref": "Face/Front/Name"}, "Level": {"ref": "Face/Front/Level"},
         "CardsAmount": {"ref": "Upgrade/Cards/Amount"}, "ButtonLocked": {"ref": "LockedLabel"},
         "HP": {"ref": "Face/Front/HPRow/HP"}, "Attack": {"ref": "Face/Front/AttackRow/Attack"},
         "Speed": {"ref": "Face/Front/SpeedRow/Speed"},
         "RotateSpeed": {"ref": "Face/Back/RotateSpeedRow/RotateSpeed"},
         "ReloadSpeed": {"ref": "Face/Back/ReloadSpeedRow/ReloadSpeed"},
         "Price": {"ref": "Face/Back/PriceRow/Price"},
         "Background": {"ref": "Background"}, "sliderFill": {"ref": "Upgrade/Cards/Fill"},
         "CardsSlider": {"ref": "Upgrade/Cards"}, "buttonRotateCard": {"ref": "Face"},
         "CaseLocked": {"ref": "Face/Locked"}, "UpgradeUIParent": {"ref": "Upgrade"},
         "buttonUpgrade": {"ref": "Upgrade/UpgradeButton"}, "UnitObjPlace": {"ref": "Face/Front/Unit"},
         "featureManager": {"ref": "Face/Front/Feature"},
         "cardsSliderDefault": [0.55, 0.6, 0.62, 1], "cardsSliderUpgrade": [0.3, 0.8, 0.35, 1]}], "children": [
        node("Background", [stretch(), image(WHITE, "Sprites/UI/card_face")]),
        # The face is the card's own button: pressing it turns the card over.
        node("Face", [stretch(), image([0, 0, 0, 0], raycast=True), {"type": "Button"},
                      {"type": "CardAnimController", "CardFront": {"ref": "Face/Front"},
                       "CardBack": {"ref": "Face/Back"}}], [front, back, locked]),
        label("LockedLabel", None, (0, -168), (CARD_W - 30, 50), 28, SAND, outline=1.5),
        upgrade,
    ]}


def player_strip(name, pos, with_name=True):
    """Level star, name, experience bar, coins and gems in one row (1260 wide on the main menu)."""
    path = name
    kids = [
        node("Star", [rect((-600, 0), (64, 64)), image(WHITE, "Sprites/UI/star", aspect=True)],
             [label("Level", None, (0, -2), (60, 40), 24, [0.1, 0.1, 0.08, 1])]),
    ]
    if with_name:
        # The viewer writes the saved name (the table's word for a player who never set one).
        kids.append(label("Name", None, (-470, 14), (180, 34), 26, WHITE, "MiddleLeft", outline=1.5))
    kids += [
        node("Exp", [rect((-330 if with_name else -430, -14 if with_name else 0), (440 if with_name else 280, 22)),
                     image([0.1, 0.12, 0.1, 1]),
                     {"type": "Slider", "interactable": False, "fillRect": {"ref": f"{path}/Exp/Fill"}}],
             [node("Fill", [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(SAND)]),
              label("Text", None, (0, 0), (300, 22), 18, WHITE, outline=1.5)]),
        node("Coins", [rect((200, 0), (200, 56))], [
            node("Icon", [rect((-70, 0), (44, 44)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
            label("Amount", None, (30, 0), (150, 50), 30, SAND, "MiddleLeft")]),
        node("Gems", [rect((430, 0), (200, 56))], [
            node("Icon", [rect((-70, 0), (44, 44)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
            label("Amount", None, (30, 0), (150, 50), 30, SAND, "MiddleLeft")]),
    ]
    return node(name.rsplit("/", 1)[-1], [rect(pos, (1260, 70)),
                                          {"type": "PlayerDataViewer", "level": {"ref": f"{path}/Star/Level"},
                                           **({"playerName": {"ref": f"{path}/Name"}} if with_name else {}),
                                           "levelBar": {"ref": f"{path}/Exp"},
                                           "levelProgressText": {"ref": f"{path}/Exp/Text"},
                                           "coins": {"ref": f"{path}/Coins/Amount"},
                                           "gems": {"ref": f"{path}/Gems/Amount"}}], kids)


def compact_strip(path, pos):
    """Level, coins and gems in 350 x 70, for screens with less room (the selection screen)."""
    return node(path.rsplit("/", 1)[-1], [rect(pos, (350, 70)), image(PANEL),
                                          {"type": "PlayerDataViewer", "level": {"ref": f"{path}/Star/Level"},
                                           "coins": {"ref": f"{path}/Coins/Amount"},
                                           "gems": {"ref": f"{path}/Gems/Amount"}}], [
        node("Star", [rect((-140, 0), (60, 60)), image(WHITE, "Sprites/UI/star", aspect=True)],
             [label("Level", None, (0, -2), (56, 40), 22, [0.1, 0.1, 0.08, 1])]),
        node("Coins", [rect((-30, 0), (140, 56))], [
            node("Icon", [rect((-50, 0), (38, 38)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
            label("Amount", None, (25, 0), (100, 50), 26, SAND, "MiddleLeft")]),
        node("Gems", [rect((110, 0), (120, 56))], [
            node("Icon", [rect((-40, 0), (38, 38)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
            label("Amount", None, (30, 0), (80, 50), 26, SAND, "MiddleLeft")]),
    ])


def main_menu_buttons():
    """The inventory (with its upgrade marker) and statistics buttons, bottom left of the main panel."""
    inventory = button("Inventory", ("Menu", "Button.Inventory"), (-540, -290), (175, 80), BLUE,
                       [{"type": "ButtonGotoScene", "SceneName": "Inventory"},
                        {"type": "InventoryButton", "notification": {"ref": "Canvas/Main/Inventory/Notification"}}],
                       font=24,
                       children=[node("Notification", [rect((78, 30), (30, 30)), image(RED, "Sprites/UI/star", aspect=True)],
                                      [node("Mark", [rect((0, -1), (30, 30)), text("!", 20, WHITE, outline=1.5)])], active=False)])
    stats = button("Statistics", ("Collection", "Button.Statistics"), (-355, -290), (175, 80), GREY,
                   [{"type": "ButtonGotoScene", "SceneName": "Statistics"}], font=24)
    return [inventory, stats]


def inventory_scene():
    kinds = [("Tanks", "Button.Tanks"), ("Ships", "Button.Ships"), ("Soldiers", "Button.Soldiers")]
    tabs, rows = [], []
    for i, (kind, key) in enumerate(kinds):
        tabs.append(button(f"Tab{kind}", ("Inventory", key), (-220 + 220 * i, 240), (200, 64), GREY, font=26))
        path = f"Canvas/Row{kind}"
        rows.append(node(f"Row{kind}", [rect((0, -60), (-60, CARD_H + 10), (0, 0.5), (1, 0.5)),
                                        image([0, 0, 0, 0], raycast=True),
                                        {"type": "CardsScrollLoader", "CardsForGame": KIND[kind],
                                         "CardTemplate": {"asset": "UI Source/Menus/InventoryCard"}, "cardStep": CARD_W + 24},
                                        {"type": "CardsScrollView", "content": {"ref": f"{path}/Content"}}],
                         [node("Content", [rect((0, 0), (0, CARD_H), (0, 0.5), (0, 0.5), (0, 0.5))])]))
    canvas = overlay_canvas([
        node("Background", [stretch(), image(BG)]),
        label("Title", ("Inventory", "Button.Back"), (-120, 310), (400, 70), 44, SAND, outline=2),
        back_button([{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], ("Games", "Button.Back"), (-480, 310)),
        node("Balance", [rect((250, 310), (520, 60)),
                         {"type": "PlayerDataViewer", "coins": {"ref": "Canvas/Balance/Coins/Amount"},
                          "gems": {"ref": "Canvas/Balance/Gems/Amount"}}], [
            node("Coins", [rect((-60, 0), (220, 56))], [
                node("Icon", [rect((-80, 0), (44, 44)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
                label("Amount", None, (30, 0), (170, 50), 30, SAND, "MiddleLeft")]),
            node("Gems", [rect((170, 0), (200, 56))], [
                node("Icon", [rect((-70, 0), (44, 44)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
                label("Amount", None, (30, 0), (150, 50), 30, SAND, "MiddleLeft")])]),
    ] + tabs + rows, extra=[
        {"type": "TextureFlyweight", "textures": [{"asset": p} for p in TEXTURES]},
        {"type": "CardsScrollsGroup"},
        {"type": "InventoryTabs", "tabs": [{"ref": f"Canvas/Tab{k}"} for k, _ in kinds],
         "rows": [{"ref": f"Canvas/Row{k}"} for k, _ in kinds], "selectedColor": BRASS, "idleColor": GREY},
        {"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}},
    ])
    return scene([camera(), canvas])


def group_key(key):
    """The statistics record's captions; the gems line is the collection's own key."""
    return ("Collection", "Label.GemsEarned") if key == "GemsEarned" else ("Statistics", key)


def statistics_scene():
    rows = [("UnitsKilled", "labelUnitsKilled"), ("TimesDead", "labelTimesDead"),
            ("Kills/Deaths", "labelKillsToDeaths"), ("Victories", "labelVictories"), ("Defeats", "labelDefeats"),
            ("BossesKilled", "labelBossesKilled"), ("ExpEarned", "labelExpEarned"),
            ("CoinsEarned", "labelCoinsEarned"), ("GemsEarned", "labelGemsEarned")]
    kids, refs = [], {}
    for i, (key, field) in enumerate(rows):
        col, row = i % 2, i // 2
        name = key.replace("/", "")
        x, y = -270 + 540 * col, 170 - 70 * row
        kids.append(node(name, [rect((x, y), (500, 60)), image(CARD, "Sprites/UI/panel")], [
            label("Caption", group_key(key), (-60, 0), (360, 50), 26, MUTED, "MiddleLeft", bold=False),
            label("Value", None, (175, 0), (130, 50), 30, WHITE, "MiddleRight")]))
        refs[field] = {"ref": f"Canvas/Panel/{name}/Value"}
    kids.append(node("Achievements", [rect((270, 170 - 70 * 4), (500, 60)), image(CARD, "Sprites/UI/panel")], [
        label("Caption", ("Collection", "Label.Achievements"), (-60, 14), (360, 30), 22, MUTED, "MiddleLeft", bold=False),
        node("Bar", [rect((-60, -12), (360, 16)), image([0.1, 0.12, 0.1, 1]),
                     {"type": "Slider", "interactable": False, "maxValue": 100,
                      "fillRect": {"ref": "Canvas/Panel/Achievements/Bar/Fill"}}],
             [node("Fill", [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(BRASS)])]),
        label("Value", None, (175, 0), (130, 50), 30, WHITE, "MiddleRight")]))
    refs["percentage"] = {"ref": "Canvas/Panel/Achievements/Bar"}
    refs["labelPercentage"] = {"ref": "Canvas/Panel/Achievements/Value"}
    panel = node("Panel", [rect((0, -40), (1120, 420)), {"type": "MissionStatsPanel", **refs}], kids)
    canvas = overlay_canvas([
        node("Background", [stretch(), image(BG)]),
        label("Title", ("Collection", "Label.Statistics"), (0, 250), (700, 80), 56, SAND, outline=2),
        back_button([{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], ("Games", "Button.Back"), (-480, 310)),
        panel,
    ], extra=[{"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}}])
    return scene([camera(), canvas])


SCENES = ["Inventory", "Statistics"]


def write_all():
    write("scenes/Inventory.json", inventory_scene())
    write("scenes/Statistics.json", statistics_scene())
    write("UI Source/Menus/InventoryCard.json", card_template())
