"""The settings screens: "Settings" (sound, music, notifications, colour-blind markers, graphics
quality, language, the player's name, links) and "Controls" (both keyboard players' keys).

Called from menugen.py's main(); the layouts share its helpers and palette.
"""

import menugen as mg

LINKS = [("MoreGames", ("Menu", "Label.MoreGames"), "https://skirmish.example.org/games"),
         ("About", ("Menu", "Label.About"), "https://skirmish.example.org/about")]
QUALITY = ["Low", "Medium", "High"]
LANGUAGES = [("English", "en"), ("Deutsch", "de"), ("Українська", "ua"), ("Беларуская", "bel")]
ACTIONS = ["Forward", "Left", "Right", "Back", "Fire"]


def switch(path, name, pos):
    return mg.node(name, [mg.rect(pos, (120, 56)), mg.image(mg.GREY, raycast=True),
                          {"type": "Switch", "handle": {"ref": f"{path}/{name}/Knob"},
                           "background": {"ref": f"{path}/{name}"}, "onColor": mg.GREEN, "offColor": mg.GREY}],
                   [mg.node("Knob", [mg.rect((0, 0), (52, 52)), mg.image(mg.WHITE, "Sprites/UI/joystick_knob")])])


def switch_row(path, name, key, y):
    return [mg.label(f"{name}Label", key, (-90, y), (380, 50), 28, mg.WHITE, "MiddleLeft"),
            switch(path, f"{name}Switch", (200, y))]


def quality_box(path, level, x, y):
    me = f"{path}/Quality/{level}"
    return mg.node(level, [mg.rect((x, y), (122, 64)), mg.image(mg.CARD, "Sprites/UI/button", raycast=True),
                           {"type": "Toggle", "graphic": {"ref": f"{me}/Box/Check"}, "group": {"ref": f"{path}/Quality"}},
                           {"type": "QualityCheckbox", "LevelName": level, "toggle": {"ref": me}}], [
        mg.node("Box", [mg.rect((-40, 0), (34, 34)), mg.image([0.1, 0.12, 0.1, 1])],
                [mg.node("Check", [mg.rect((0, 0), (34, 34)), mg.image(mg.SAND, "Sprites/UI/check", aspect=True)])]),
        mg.label("Label", ("Menu", f"Label.{level}"), (18, 0), (80, 50), 22, mg.WHITE),
    ])


def language_button(path):
    """The flag with the language's own name under it, one button: a tap steps to the next language."""
    me = f"{path}/Language"
    return mg.node("Language", [mg.rect((0, 85), (280, 190)), mg.image(mg.CARD, "Sprites/UI/button", raycast=True),
                                {"type": "Button"},
                                {"type": "ButtonLanguage", "image": {"ref": f"{me}/Flag"},
                                 "languages": [{"Name": n, "LangCode": c, "Img": {"asset": f"Sprites/UI/Flags/{c}"}}
                                               for n, c in LANGUAGES]}], [
        mg.node("Flag", [mg.rect((0, 22), (150, 100)), mg.image(mg.WHITE, "Sprites/UI/Flags/en", aspect=True)]),
        mg.label("Name", None, (0, -60), (260, 44), 28, mg.WHITE),
    ])


def settings_scene():
    general = "Canvas/General"
    rows = []
    for name, key, y in (("Sound", ("Settings", "Label.Sound"), 115), ("Music", ("Menu", "Label.Music"), 45),
                         ("PushAlarm", ("Menu", "Label.PushAlarm"), -25),
                         ("ColorBlind", ("Settings", "Label.ColorBlind"), -95)):
        rows += switch_row(general, name, key, y)
    quality = mg.node("Quality", [mg.rect((85, -190), (400, 70)), {"type": "ToggleGroup"}],
                      [quality_box(general, level, -130 + 130 * i, 0) for i, level in enumerate(QUALITY)])
    general_panel = mg.node("General", [mg.rect((-320, -25), (600, 560)), mg.image(mg.PANEL, "Sprites/UI/panel")], [
        mg.label("NameLabel", ("Menu", "Label.Username"), (-200, 215), (170, 50), 28, mg.SAND, "MiddleLeft"),
        mg.label("NameValue", None, (0, 215), (220, 50), 30, mg.WHITE, "MiddleLeft"),
        mg.button("Rename", ("Settings", "Button.EditName"), (205, 215), (170, 56), mg.GREY,
                  [{"type": "PlayerNameField", "nameLabel": {"ref": f"{general}/NameValue"},
                    "hint": {"ref": f"{general}/NameHint"}}], font=22),
        mg.label("NameHint", None, (0, 172), (560, 30), 18, mg.MUTED, bold=False),
    ] + rows + [
        mg.label("GraphicsLabel", ("Menu", "Label.Graphics"), (-200, -190), (170, 50), 28, mg.WHITE, "MiddleLeft"),
        quality,
    ])
    more = "Canvas/More"
    more_panel = mg.node("More", [mg.rect((320, -25), (600, 560)), mg.image(mg.PANEL, "Sprites/UI/panel")], [
        mg.label("LanguageLabel", ("Menu", "Label.Language"), (0, 215), (500, 50), 30, mg.SAND),
        language_button(more),
        mg.button("Controls", ("Settings", "Button.Controls"), (0, -85), (360, 76), mg.BLUE,
                  [{"type": "ButtonGotoScene", "SceneName": "Controls"}], font=30),
    ] + [mg.button(name, key, (-140 + 280 * i, -185), (250, 64), mg.GREY, [{"type": "GoToURL", "URL": url}], font=24)
         for i, (name, key, url) in enumerate(LINKS)])
    canvas = mg.overlay_canvas([
        mg.node("Background", [mg.stretch(), mg.image(mg.BG)]),
        mg.label("Title", ("Menu", "Label.Settings"), (0, 310), (600, 70), 52, mg.SAND, outline=2),
        mg.back_button([{"type": "ButtonGotoScene", "SceneName": "MainMenu"}], ("Games", "Button.Back"), (-480, 310)),
        general_panel, more_panel,
    ], extra=[
        {"type": "SettingsDataViewer",
         "checkboxes": [{"ref": f"{general}/Quality/{level}"} for level in QUALITY],
         "switchPushAlarms": {"ref": f"{general}/PushAlarmSwitch"}, "switchSound": {"ref": f"{general}/SoundSwitch"},
         "switchMusic": {"ref": f"{general}/MusicSwitch"}, "switchColorBlind": {"ref": f"{general}/ColorBlindSwitch"},
         "buttonLanguage": {"ref": f"{more}/Language"}, "languageName": {"ref": f"{more}/Language/Name"}},
        {"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}},
    ])
    return mg.scene([mg.camera(), canvas])


def player_keys(player, x, color):
    name = f"Player{player + 1}"
    rows = []
    for i, action in enumerate(ACTIONS):
        y = 95 - 68 * i
        rows.append(mg.label(f"{action}Label", ("Settings", f"Key.{action}"), (-115, y), (270, 50), 26, mg.WHITE,
                             "MiddleLeft"))
        me = f"Canvas/{name}/{action}"
        rows.append(mg.node(action, [mg.rect((150, y), (210, 58)), mg.image(mg.CARD, "Sprites/UI/button", raycast=True),
                                     {"type": "Button"},
                                     {"type": "KeyRebindButton", "Player": player, "Action": action,
                                      "keyLabel": {"ref": f"{me}/Key"}, "panel": {"ref": "Canvas"}}],
                            [mg.node("Key", [mg.stretch(), mg.text("", 26, mg.SAND, outline=1.5)])]))
    return mg.node(name, [mg.rect((x, 15), (580, 460)), mg.image(mg.PANEL, "Sprites/UI/panel")], [
        mg.node("Stripe", [mg.rect((0, -3), (0, 6), (0, 1), (1, 1)), mg.image(color)]),
        mg.label("Caption", ("UnitSelect", f"Label.{name}"), (0, 185), (500, 50), 32, color),
    ] + rows)


def controls_scene():
    canvas = mg.overlay_canvas([
        mg.node("Background", [mg.stretch(), mg.image(mg.BG)]),
        mg.label("Title", ("Settings", "Label.Controls"), (0, 310), (600, 70), 52, mg.SAND, outline=2),
        mg.back_button([{"type": "ButtonGotoScene", "SceneName": "Settings"}], ("Menu", "Label.Settings"), (-480, 310)),
        player_keys(0, -310, mg.BLUE), player_keys(1, 310, mg.RED),
        mg.label("Message", None, (0, -252), (1180, 44), 26, mg.SAND),
        mg.button("Reset", ("Settings", "Button.ResetKeys"), (0, -315), (360, 64), mg.GREY, font=26),
    ], extra=[
        {"type": "KeyRebindPanel", "message": {"ref": "Canvas/Message"}, "resetButton": {"ref": "Canvas/Reset"}},
        {"type": "MenuNavigator", "backButton": {"ref": "Canvas/Back"}},
    ])
    return mg.scene([mg.camera(), canvas])


def settings_button():
    """The gear at the main menu's top-right corner: it opens the settings panel over the menu."""
    return mg.button("Settings", None, (595, 325), (66, 66), mg.GREY,
                     [{"type": "ButtonSettings", "popup": {"asset": "UI Source/Menus/SettingsPanel"}}],
                     icon="Sprites/UI/gear", icon_size=(48, 48))


def settings_panel():
    """The gear's panel: what a player changes most (sound, music, graphics, language) at hand over
    the menu, and the way on to every setting (name, markers, links, keys)."""
    window = "Window"
    rows = []
    for name, key, y in (("Sound", ("Settings", "Label.Sound"), 120), ("Music", ("Menu", "Label.Music"), 50)):
        rows += [mg.label(f"{name}Label", key, (-150, y), (380, 50), 28, mg.WHITE, "MiddleLeft"),
                 switch(window, f"{name}Switch", (220, y))]
    quality = mg.node("Quality", [mg.rect((85, -25), (400, 70)), {"type": "ToggleGroup"}],
                      [quality_box(window, level, -130 + 130 * i, 0) for i, level in enumerate(QUALITY)])
    language = mg.node("Language", [mg.rect((85, -100), (390, 64)), mg.image(mg.CARD, "Sprites/UI/button", raycast=True),
                                    {"type": "Button"},
                                    {"type": "ButtonLanguage", "image": {"ref": f"{window}/Language/Flag"},
                                     "languages": [{"Name": n, "LangCode": c, "Img": {"asset": f"Sprites/UI/Flags/{c}"}}
                                                   for n, c in LANGUAGES]}], [
        mg.node("Flag", [mg.rect((-140, 0), (72, 48)), mg.image(mg.WHITE, "Sprites/UI/Flags/en", aspect=True)]),
        mg.label("Name", None, (40, 0), (280, 50), 28, mg.WHITE),
    ])
    panel = mg.node(window, [mg.rect((0, 0), (760, 500)), mg.image(mg.PANEL, "Sprites/UI/panel", raycast=True)], [
        mg.label("Title", ("Menu", "Label.Settings"), (0, 200), (560, 64), 44, mg.SAND, outline=2),
        mg.button("Close", "", (345, 215), (56, 56), mg.RED, [{"type": "PopupCloseButton"}], icon="Sprites/UI/close",
                  icon_size=(32, 32)),
    ] + rows + [
        mg.label("GraphicsLabel", ("Menu", "Label.Graphics"), (-240, -25), (200, 50), 28, mg.WHITE, "MiddleLeft"),
        quality,
        mg.label("LanguageLabel", ("Menu", "Label.Language"), (-240, -100), (200, 50), 28, mg.WHITE, "MiddleLeft"),
        language,
        mg.button("AllSettings", ("Settings", "Button.AllSettings"), (0, -195), (400, 70), mg.BLUE,
                  [{"type": "ButtonGotoScene", "SceneName": "Settings"}], font=28),
    ])
    return {"$type": "Template", "name": "SettingsPanel", "components": [
        mg.stretch(),
        {"type": "PopupPanel"},
        {"type": "SettingsDataViewer",
         "checkboxes": [{"ref": f"{window}/Quality/{level}"} for level in QUALITY],
         "switchSound": {"ref": f"{window}/SoundSwitch"}, "switchMusic": {"ref": f"{window}/MusicSwitch"},
         "buttonLanguage": {"ref": f"{window}/Language"}, "languageName": {"ref": f"{window}/Language/Name"}}],
        "children": [panel]}


def systems():
    """The start scene's settings systems, after the holder of synchronizers and the event system."""
    return [{"type": "SavedSettingsApplier"},
            {"type": "GameMusicManager", "stereo": {"asset": "Sounds/MenuTheme"}, "volume": 0.6}]


SCENES = ["Settings", "Controls"]


def write_all():
    mg.write("scenes/Settings.json", settings_scene())
    mg.write("scenes/Controls.json", controls_scene())
    mg.write("UI Source/Menus/SettingsPanel.json", settings_panel())
