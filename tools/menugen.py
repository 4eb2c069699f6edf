#!/usr/bin/env python3
"""Lays out the menu scenes and their templates (assets/scenes/*.json, assets/UI Source/Menus/*.json).

The screens are designed for a 1280x720 window and a 16:9 phone in landscape: content sits in the
middle 1280x720, backgrounds stretch. Run from anywhere: `python3 tools/menugen.py`. The output is
deterministic, so regenerating changes only what the code changed.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import menugen_collection  # noqa: E402
import menugen_dev  # noqa: E402
import menugen_settings  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
ASSETS = os.path.join(ROOT, "assets")

# Enumerations are written as numbers: GameType, GameMode and PlayerMode values.
KIND = {"Tanks": 0, "Ships": 1, "Soldiers": 2}
MODE = {"Battle": 0, "CustomBattle": 1, "Survival": 2, "Tutorial": 3}
PLAYERS = {"Single": 0, "Dual": 1}

# The battle's palette: dark olive ground, sand and brass accents, team blue and red.
BG = [0.12, 0.14, 0.12, 1]
PANEL = [0.17, 0.2, 0.17, 0.96]
CARD = [0.22, 0.26, 0.22, 1]
SAND = [0.93, 0.86, 0.66, 1]
WHITE = [1, 1, 1, 1]
MUTED = [0.72, 0.76, 0.7, 1]
GREEN = [0.3, 0.66, 0.34, 1]
BLUE = [0.25, 0.5, 0.9, 1]
RED = [0.85, 0.3, 0.26, 1]
GREY = [0.4, 0.43, 0.4, 1]
BRASS = [0.78, 0.6, 0.25, 1]
TEAM_TINT = [0.62, 0.76, 1, 1]  # blue's look, as the battle tints a unit's white sprites


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=0):
    return rect((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1))


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components, "children": children or []}
    if not active:
        n["active"] = False
    return n


def image(color=WHITE, sprite=None, raycast=False, aspect=False):
    c = {"type": "Image", "color": list(color), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if aspect:
        c["preserveAspect"] = True
    return c


def text(value, size=28, color=WHITE, align="MiddleCenter", bold=True, wrap=False, outline=0.0):
    c = {"type": "Text", "text": value, "fontSize": size, "color": list(color), "alignment": align,
         "raycastTarget": False, "wrap": wrap, "fontStyle": "Bold" if bold else "Normal"}
    if outline:
        c["outlineWidth"] = outline
        c["outlineColor"] = [0.05, 0.06, 0.05, 1]
    return c


def fitted(n, least=14):
    """A label whose code-set text (a unit's name) shrinks, then takes two lines, to fit its box."""
    n["components"][1]["bestFit"] = True
    n["components"][1]["minFontSize"] = least
    return n


def bound(key):
    """A label bound to a group and key of the text tables; key is (group, id) or (group, id, format)."""
    c = {"type": "MultiLangLabel", "Group": key[0], "VarName": key[1]}
    if len(key) > 2:
        c["Format"] = key[2]
    return c


def label(name, key, pos=(0, 0), size=(400, 60), font=28, color=WHITE, align="MiddleCenter", bold=True,
          wrap=False, amin=(0.5, 0.5), outline=0.0):
    """A label with a key shows its table text; with None it starts empty and the code fills it."""
    comps = [rect(pos, size, amin), text("", font, color, align, bold, wrap, outline)]
    if key:
        comps.append(bound(key))
    return node(name, comps)


def button(name, caption, pos, size, color=GREY, extra=None, font=30, icon=None, icon_size=None, children=None,
           caption_low=False):
    """caption: a table key, a sign such as "+", or None."""
    kids = []
    if icon:
        isz = icon_size or (size[1] - 24, size[1] - 24)
        kids.append(node("Icon", [rect((0, 18 if caption else 0), isz), image(WHITE, icon, aspect=True)]))
    if caption:
        low = icon or caption_low
        lpos = (0, -size[1] / 2 + 40) if low else (0, 0)
        lsize = (size[0] - 16, 60) if low else (size[0] - 16, size[1])
        if isinstance(caption, tuple):
            kids.append(node("Label", [rect(lpos, lsize), text("", font, WHITE, "MiddleCenter", True, False, 1.5),
                                       bound(caption)]))
        else:
            kids.append(node("Label", [rect(lpos, lsize), text(caption, font, WHITE, "MiddleCenter", True, False, 1.5)]))
    comps = [rect(pos, size), image(color, "Sprites/UI/button", raycast=True), {"type": "Button"}]
    if icon:
        comps += [{"type": "IconedButtonParams", "horizontalOffset": 0, "verticalOffset": 3}, {"type": "IconedButton"}]
    comps += extra or []
    return node(name, comps, kids + (children or []))


def back_button(extra, key, pos=(-480, 300)):
    """Names where it leads back to, as the text tables do ("< Minigames")."""
    return button("Back", (key[0], key[1], "<  {0}"), pos, (300, 64), GREY, extra, font=26)


def write(path, data):
    file = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def scene(objects):
    return {"$type": "Scene", "objects": objects}


def camera(extra=None, size=3.6, pos=(0, 0)):
    return {"name": "Main Camera", "tag": "MainCamera", "position": list(pos),
            "components": [{"type": "Camera", "orthographicSize": size, "backgroundColor": BG, "depth": -1}] +
            (extra or [])}


def overlay_canvas(children, name="Canvas", extra=None):
    return node(name, [rect(), {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 20,
                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}] + (extra or []),
                children)


# --- the first scene: the systems that live for the whole run -----------------------------------

def start_scene():
    popup = {"asset": "UI Source/Menus/PopupWindow"}

    def no_money(kind):
        return {"popup": popup, "translate": True, "topLabel": f"TopLabel.NotEnough{kind}", "buttonExit": True,
                "infoLabel": f"InfoLabel.NotEnough{kind}",
                "buttonDecline": {"Exists": True, "Text": "Button.Cancel"},
                "buttonAccept": {"Exists": True, "Text": "Button.GoToShop"},
                "buttonAlternate": {"Exists": False}}

    systems = {
        "name": "Systems",
        "components": [
            {"type": "DontDestroyOnLoad", "_id": 0},
            {"type": "SystemConfig"},
            {"type": "SynchronizersBase"},
            {"type": "TranslationManager"},
            # Live for the whole run, so achievements count and chest timers run on every screen.
            {"type": "AchievementSystem"},
            {"type": "GlobalClock"},
            {"type": "GameInitializer", "unlockedUnits": ["TinyGunner", "Sloop", "Rookie"]},
            {"type": "Coroutiner"},
            {"type": "AdsGreenhouse"},
            {"type": "PopupManager", "fadingSprite": "Sprites/UI/white", "fadingColor": [0.02, 0.03, 0.02, 0.7],
             "notEnoughCoins": no_money("Coins"), "notEnoughGems": no_money("Gems"),
             "dailyBonus": {"popup": {"asset": "UI Source/Menus/PopupDaily"}, "translate": True}},
            {"type": "AudioSource"},
            {"type": "UiFxManager", "click": {"asset": "Sounds/Click"}},
            {"type": "GlobalGameEventSystem"},
            {"type": "GameUnfocusListener"},
            {"type": "GoToLevelUpListener"},
            {"type": "OnePlaySceneSwitch"},
            {"type": "SceneFailureNotice",
             "popup": {"popup": popup, "translate": False, "buttonExit": True, "buttonDecline": {"Exists": False},
                       "buttonAccept": {"Exists": True}, "buttonAlternate": {"Exists": False}}},
        ] + menugen_settings.systems(),
    }
    return scene([systems, {"name": "Start", "components": [{"type": "LoadSceneOnStart", "SceneName": "MainMenu"}]},
                  camera()])


# --- the main menu: sliding panels in world space ------------------------------------------------

PANEL_STEP = 2000  # canvas units between panels; a panel's background is wider than any phone


def panel(name, index, children, active):
    bg = node("Background", [rect((0, 0), (2600, 900)), image(BG)])
    return node(name, [rect((index * PANEL_STEP, 0), (1280, 720))], [bg] + children, active)


def tank_icon(name, pos, tint):
    return node(name, [rect(pos, (130, 130)), image(tint, "Sprites/Tanks/TinyGunner_hull", aspect=True)],
                [node("Top", [stretch(), image(tint, "Sprites/Tanks/TinyGunner_turret", aspect=True)])])


def main_menu():
    kinds = [("Tanks", "Sprites/Tanks/TinyGunner_hull", "Sprites/Tanks/TinyGunner_turret"),
             ("Ships", "Sprites/Ships/Sloop_hull", "Sprites/Ships/Sail_Small"),
             ("Soldiers", "Sprites/Soldiers/Rookie_body", "Sprites/Soldiers/Rookie_gun")]
    main_children = [
        label("Title", ("Games", "Button.Back"), (0, 240), (900, 120), 84, SAND, outline=3),
    ]
    for i, (kind, sprite, top) in enumerate(kinds):
        b = button(
            f"Kind{kind}", ("Games", f"Label.{kind}"), (-400 + 400 * i, -20), (340, 320), CARD,
            [{"type": "MinigameSelection", "minigame": KIND[kind]},
             {"type": "ButtonFocusPanel", "panel": {"ref": "Canvas/Modes"}}],
            font=38, icon=sprite, icon_size=(180, 180))
        b["children"][0]["components"][1]["color"] = TEAM_TINT
        b["children"][0]["children"] = [node("Top", [stretch(), image(TEAM_TINT, top, aspect=True)])]
        main_children.append(b)
    main_children.append(menugen_settings.settings_button())
    main_children += menugen_collection.main_menu_buttons()
    main_children.append(menugen_collection.player_strip("Canvas/Main/PlayerData", (0, 325)))
    main_children += menugen_rewards.main_menu_children()

    modes = [("Battle", "Campaign"), ("CustomBattle", "Custom"), ("Survival", "Survival"), ("Tutorial", "Tutorial")]
    mode_children = [label("Title", ("Modes", "Button.Back"), (0, 220), (900, 90), 60, SAND, outline=2),
                     back_button([{"type": "ButtonFocusPanel"}], ("Games", "Button.Back"))]
    for i, (mode, key) in enumerate(modes):
        x, y = (-290 if i % 2 == 0 else 290), (50 if i < 2 else -170)
        mode_children.append(button(
            f"Mode{mode}", ("Modes", f"Label.{key}"), (x, y), (540, 190), CARD,
            [{"type": "GameModeSelection", "gameMode": MODE[mode]},
             {"type": "ButtonFocusPanel", "panel": {"ref": "Canvas/Players"}}],
            font=40, children=[label("Hint", ("Modes", f"Label.{key}.Desc"), (0, -55), (500, 40), 20, MUTED,
                                     bold=False)]))

    players_children = [
        back_button([{"type": "ButtonFocusPanel", "panel": {"ref": "Canvas/Modes"}}], ("Modes", "Button.Back")),
        button("OnePlayer", ("Menu", "Button.1Player"), (-280, 0), (460, 300), BLUE,
               [{"type": "PlayerModeSelection", "playerMode": PLAYERS["Single"]},
                {"type": "ButtonGotoScene", "SceneName": "Selection"}], font=44,
               children=[tank_icon("Icon", (0, 30), TEAM_TINT)], caption_low=True),
        button("TwoPlayers", ("Menu", "Button.2Players"), (280, 0), (460, 300), RED,
               [{"type": "PlayerModeSelection", "playerMode": PLAYERS["Dual"]},
                {"type": "ButtonGotoScene", "SceneName": "Selection"}], font=44,
               children=[tank_icon("IconBlue", (-60, 30), TEAM_TINT), tank_icon("IconRed", (60, 30), [1, 0.7, 0.65, 1])],
               caption_low=True),
    ]

    canvas = node("Canvas", [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0],
         "sizeDelta": [1280, 720]},
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 0},
        {"type": "MenuNavigator"},
    ], [panel("Main", 0, main_children, True), panel("Modes", 1, mode_children, False),
        panel("Players", 2, players_children, False)])
    canvas["scale"] = [0.01, 0.01]
    cam = camera([{"type": "MenuCameraFit", "panelWidth": 12.8, "panelHeight": 7.2},
                  {"type": "scrMenuSlide", "canvas": {"ref": "Canvas"}, "Main": {"ref": "Canvas/Main"},
                   "panels": [{"ref": "Canvas/Main"}, {"ref": "Canvas/Modes"}, {"ref": "Canvas/Players"}]}])
    return scene([canvas, cam])


# --- the selection screen: one for every mode ----------------------------------------------------

def arrow(name, pos, selector, direction):
    return button(name, "<" if direction < 0 else ">", pos, (64, 120), GREY,
                  [{"type": "SelectorArrow", "selector": {"ref": selector}, "direction": direction}], font=40)


def unit_selector(name, key, x, color):
    path = f"Canvas/{name}"
    return node(name, [rect((x, 10), (400, 470)), image(PANEL),
                       {"type": "UnitSelector", "cardPlace": {"ref": f"{path}/CardPlace"},
                        "manager": {"ref": "Canvas"}}], [
        node("Stripe", [rect((0, -3), (0, 6), (0, 1), (1, 1)), image(color)]),
        label("Caption", key, (0, 205), (380, 46), 30, color),
        node("CardPlace", [rect((0, -20), (280, 380))]),
        arrow("Previous", (-170, -20), path, -1),
        arrow("Next", (170, -20), path, 1),
    ])


def counter(name, key, y, color):
    path = f"Canvas/ModeInfo/Custom/{name}"
    return node(name, [rect((0, y), (360, 96)), {"type": "TeamMembersCounter", "labelCount": {"ref": f"{path}/Count"}}], [
        label("Caption", key, (-95, 0), (170, 50), 24, color, "MiddleLeft"),
        button("Less", "-", (40, 0), (70, 70), GREY, [{"type": "TeamMembersButton", "counter": {"ref": path}, "step": -1}],
               font=40),
        label("Count", None, (105, 0), (60, 60), 34, WHITE),
        button("More", "+", (170, 0), (70, 70), GREY, [{"type": "TeamMembersButton", "counter": {"ref": path}, "step": 1}],
               font=40),
    ])


def selection_scene():
    stage_icons = []
    for i in range(5):
        last = i == 4
        stage_icons.append(node(f"Stage{i + 1}", [rect((-120 + 60 * i, 0), (44, 44)), image([0.3, 0.33, 0.3, 1], "Sprites/UI/star", aspect=True),
                                                  {"type": "StageIcon", "iconOn": {"ref": f"Canvas/ModeInfo/Campaign/Stages/Stage{i + 1}/On"}}],
                                [node("On", [stretch(), image(RED if last else SAND, "Sprites/UI/star", aspect=True)])]))
    stages = node("Stages", [rect((0, -150), (300, 60)),
                             {"type": "StageGroup",
                              "stageIcons": [{"ref": f"Canvas/ModeInfo/Campaign/Stages/Stage{i + 1}"} for i in range(5)],
                              "slider": {"ref": "Canvas/ModeInfo/Campaign/Stages/Track"}}],
                  [node("Track", [rect((0, 0), (240, 8)), image([0.3, 0.33, 0.3, 1]),
                                  {"type": "Slider", "fillRect": {"ref": "Canvas/ModeInfo/Campaign/Stages/Track/Fill"},
                                   }],
                        [node("Fill", [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(SAND)])])] + stage_icons)
    campaign = node("Campaign", [rect((0, 0), (380, 470)),
                                 {"type": "PreBattleLevelInfo",
                                  "labelLevelType": {"ref": "Canvas/ModeInfo/Campaign/Ribbon/Type"},
                                  "labelLevelNumber": {"ref": "Canvas/ModeInfo/Campaign/Number"},
                                  "colorLevelDefault": WHITE, "colorLevelBoss": [1, 0.9, 0.8, 1],
                                  "ribbon": {"ref": "Canvas/ModeInfo/Campaign/Ribbon"},
                                  "coins": {"ref": "Canvas/ModeInfo/Campaign/Coins/Amount"},
                                  "gems": {"ref": "Canvas/ModeInfo/Campaign/Gems/Amount"},
                                  "stages": {"ref": "Canvas/ModeInfo/Campaign/Stages"}}], [
        node("Ribbon", [rect((0, 150), (320, 80)), image(WHITE, "Sprites/UI/button")],
             [node("Type", [stretch(), text("", 40, WHITE, outline=2)])]),
        label("Number", None, (0, 65), (340, 60), 40, SAND),
        node("Coins", [rect((-70, -55), (150, 56))], [
            node("Icon", [rect((-45, 0), (44, 44)), image(WHITE, "Sprites/UI/coin", aspect=True)]),
            label("Amount", None, (25, 0), (100, 50), 32, SAND, "MiddleLeft")]),
        node("Gems", [rect((90, -55), (150, 56))], [
            node("Icon", [rect((-45, 0), (44, 44)), image(WHITE, "Sprites/UI/gem", aspect=True)]),
            label("Amount", None, (25, 0), (100, 50), 32, SAND, "MiddleLeft")]),
        stages,
    ])
    custom = node("Custom", [rect((0, 110), (380, 240)),
                             {"type": "TeamMembersManager", "blueTeam": {"ref": "Canvas/ModeInfo/Custom/Blue"},
                              "redTeam": {"ref": "Canvas/ModeInfo/Custom/Red"}}], [
        label("Caption", ("Modes", "Label.Custom"), (0, 85), (340, 44), 30, SAND),
        counter("Blue", ("Games", "Label.Blue"), 20, BLUE), counter("Red", ("Games", "Label.Red"), -70, RED)])
    survival = node("Survival", [rect((0, 110), (380, 240)), {"type": "PreSurvivalInfo"}], [
        label("Caption", ("Custom", "Label.Survival"), (0, 85), (340, 44), 30, SAND),
        label("Text", ("Custom", "Label.Survival.Desc"), (0, -10), (330, 120), 24, MUTED, bold=False, wrap=True)])
    tutorial = node("Tutorial", [rect((0, 110), (380, 240))], [
        label("Caption", ("Modes", "Label.Tutorial"), (0, 85), (340, 44), 30, SAND),
        label("Text", ("Modes", "Label.Tutorial.Desc"), (0, -10), (330, 120), 24, MUTED, bold=False, wrap=True)])
    mode_info = node("ModeInfo", [rect((-430, 10), (400, 470)), image(PANEL)], [campaign, custom, survival, tutorial])

    map_panel = node("Map", [rect((-430, -120), (400, 210)),
                             {"type": "MapSelector", "cardPlace": {"ref": "Canvas/Map/CardPlace"}, "manager": {"ref": "Canvas"}}], [
        node("CardPlace", [rect((0, 0), (260, 200))]),
        arrow("Previous", (-165, 0), "Canvas/Map", -1),
        arrow("Next", (165, 0), "Canvas/Map", 1),
    ])

    sides = node("Sides", [rect((0, -300), (520, 80)), image(PANEL)], [
        node("Allies", [rect((-180, 0), (180, 60)), image([0, 0, 0, 0], raycast=True), {"type": "Button"}],
             [label("Label", ("Games", "Label.Blue"), (0, 0), (180, 50), 26, BLUE)]),
        node("Switch", [rect((0, 0), (120, 56)), image(GREY, raycast=True),
                        {"type": "Switch", "handle": {"ref": "Canvas/Sides/Switch/Knob"},
                         "background": {"ref": "Canvas/Sides/Switch"}, "onColor": RED, "offColor": BLUE},
                        {"type": "TeamSwitch", "alliesButton": {"ref": "Canvas/Sides/Allies"},
                         "opponentsButton": {"ref": "Canvas/Sides/Opponents"}}],
             [node("Knob", [rect((0, 0), (52, 52)), image(WHITE, "Sprites/UI/joystick_knob")])]),
        node("Opponents", [rect((190, 0), (200, 60)), image([0, 0, 0, 0], raycast=True), {"type": "Button"}],
             [label("Label", ("Games", "Label.PlayersTogether"), (0, 0), (200, 50), 26, RED)]),
    ])

    fight = node("Fight", [rect((500, -300), (240, 84)), image(GREEN, "Sprites/UI/button", raycast=True), {"type": "Button"},
                           {"type": "ButtonStartBattle", "SceneName": "BattleScene", "selection": {"ref": "Canvas"},
                            "teams": {"ref": "Canvas/ModeInfo/Custom"}}],
                 [node("Label", [stretch(), text("", 40, WHITE, outline=2), bound(("UnitSelect", "Button.Go"))])])

    canvas = overlay_canvas([
        node("Background", [stretch(), image(BG)]),
        label("Title", None, (90, 310), (760, 70), 36, SAND, outline=2),
        back_button([{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], ("Games", "Button.Back"), (-480, 310)),
        mode_info, map_panel,
        unit_selector("Player1", ("UnitSelect", "Label.Player1"), 0, BLUE),
        node("Player2Spot", [rect((430, 0), (0, 0))], []),
        unit_selector("Player2", ("UnitSelect", "Label.Player2"), 430, RED),
        sides, fight,
        menugen_collection.compact_strip("Canvas/PlayerData", (-455, -300)),
    ], extra=[
        {"type": "UnitSelectionManager", "cardPrefab": {"asset": "UI Source/Menus/UnitCard"},
         "mapPrefab": {"asset": "UI Source/Menus/MapCard"}, "player1": {"ref": "Canvas/Player1"},
         "player2": {"ref": "Canvas/Player2"}, "map": {"ref": "Canvas/Map"}},
        {"type": "SelectionScreen", "campaignPanel": {"ref": "Canvas/ModeInfo/Campaign"},
         "customPanel": {"ref": "Canvas/ModeInfo/Custom"}, "survivalPanel": {"ref": "Canvas/ModeInfo/Survival"},
         "tutorialPanel": {"ref": "Canvas/ModeInfo/Tutorial"}, "mapPanel": {"ref": "Canvas/Map"},
         "player2Panel": {"ref": "Canvas/Player2"}, "sidesPanel": {"ref": "Canvas/Sides"},
         "title": {"ref": "Canvas/Title"}, "selection": {"ref": "Canvas"}},
        {"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}},
    ])
    loader = {"name": "Selection", "components": [{"type": "GlobalSelectionDataLoader"}]}
    return scene([loader, camera(), canvas])


# --- templates -----------------------------------------------------------------------------------

def unit_card():
    return {"$type": "Template", "name": "UnitCard", "components": [
        rect((0, 0), (280, 380)), image(CARD, "Sprites/UI/panel"),
        {"type": "UnitCard", "picture": {"ref": "Picture"}, "rarityStripe": {"ref": "Rarity"},
         "pictureTop": {"ref": "Picture/Top"}, "unitName": {"ref": "Name"}, "level": {"ref": "Level"},
         "health": {"ref": "Values/Health"}, "damage": {"ref": "Values/Damage"}, "upgradeInfo": {"ref": "Upgrade"}}], "children": [
        fitted(label("Name", None, (0, 150), (260, 44), 30, WHITE, outline=1.5)),
        node("Rarity", [rect((0, 118), (160, 10)), image(GREY)]),
        node("Picture", [rect((0, 20), (170, 170)), image(TEAM_TINT, aspect=True)],
             [node("Top", [stretch(), image(TEAM_TINT, aspect=True)])]),
        label("Level", None, (0, -80), (260, 34), 24, SAND),
        node("Values", [rect((0, -138), (240, 60))], [
            node("HealthIcon", [rect((-100, 0), (34, 34)), image(WHITE, "Sprites/UI/power_health", aspect=True)]),
            label("Health", None, (-40, 0), (80, 34), 22, WHITE, "MiddleLeft"),
            node("DamageIcon", [rect((30, 0), (34, 34)), image(WHITE, "Sprites/UI/power_damage", aspect=True)]),
            label("Damage", None, (90, 0), (80, 34), 22, WHITE, "MiddleLeft")]),
        node("Upgrade", [rect((0, -175), (240, 20))], []),
    ]}


def map_card():
    return {"$type": "Template", "name": "MapCard", "components": [
        rect((0, 0), (260, 200)), image(CARD, "Sprites/UI/panel"),
        {"type": "MapCard", "imagePlace": {"ref": "Picture"}, "mapName": {"ref": "Name"}}], "children": [
        node("Picture", [rect((0, 18), (236, 140)), image(WHITE, aspect=True)]),
        label("Name", None, (0, -76), (240, 36), 24, SAND),
    ]}


def popup_window():
    def pbutton(name, x, color):
        # Texts and icons come from the window's data, so the template's are blank.
        return button(name, None, (x, -110), (170, 64), color, font=24,
                      children=[node("Icon", [rect((-62, 0), (34, 34)), image([1, 1, 1, 0], aspect=True)]),
                                node("Label", [rect((14, 0), (130, 56)), text("", 24, WHITE, "MiddleCenter", True, False, 1.5)])])

    return {"$type": "Template", "name": "PopupWindow", "components": [
        stretch(),
        {"type": "PopupWindow", "topLabel": {"ref": "Window/Top"}, "infoLabel": {"ref": "Window/Info"},
         "buttonExit": {"ref": "Window/Close"},
         "buttonDecline": {"Icon": {"ref": "Window/Decline/Icon"}, "Text": {"ref": "Window/Decline/Label"}},
         "buttonAccept": {"Icon": {"ref": "Window/Accept/Icon"}, "Text": {"ref": "Window/Accept/Label"}},
         "buttonAlternate": {"Icon": {"ref": "Window/Alternate/Icon"}, "Text": {"ref": "Window/Alternate/Label"}}}],
        "children": [node("Window", [rect((0, 0), (600, 340)), image(PANEL, "Sprites/UI/panel", raycast=True)], [
            label("Top", None, (0, 120), (520, 60), 38, SAND, outline=2),
            node("Info", [rect((0, 20), (520, 120)), text("", 26, WHITE, "MiddleCenter", False, True)]),
            button("Close", "", (270, 140), (56, 56), RED, icon="Sprites/UI/close", icon_size=(32, 32)),
            pbutton("Decline", -190, GREY),
            pbutton("Alternate", 0, BLUE),
            pbutton("Accept", 190, GREEN),
        ])]}


def main():
    write("scenes/Start.json", start_scene())
    write("scenes/MainMenu.json", main_menu())
    write("scenes/Selection.json", selection_scene())
    menugen_rewards.main()
    write("UI Source/Menus/UnitCard.json", unit_card())
    write("UI Source/Menus/MapCard.json", map_card())
    write("UI Source/Menus/PopupWindow.json", popup_window())
    menugen_settings.write_all()
    menugen_collection.write_all()
    menugen_dev.write_all()
    with open(os.path.join(ASSETS, "scenes", "build.json"), "w") as f:
        f.write(json.dumps(["Start", "MainMenu", "Selection", "BattleScene", "OnePlayScene", "ShopMenu"] +
                           menugen_collection.SCENES + menugen_rewards.SCENES + menugen_settings.SCENES +
                           menugen_dev.SCENES) + "\n")
    print("menugen: wrote the menu scenes and templates")


sys.modules.setdefault("menugen", sys.modules[__name__])
import menugen_rewards  # noqa: E402  (uses the helpers above)

if __name__ == "__main__":
    main()
