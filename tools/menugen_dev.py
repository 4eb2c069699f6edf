"""Developer scenes: shipped with the game but linked from no menu, so a player never meets them.

"DeveloperChest" (`skirmish --scene DeveloperChest`) queues a wooden chest in the player's slots
and goes on to the main menu, to try the chest slots and the chest room without winning a chest.
Called from menugen.py's main().
"""

import menugen as mg


def developer_chest_scene():
    return mg.scene([
        {"name": "DeveloperChest", "components": [{"type": "TestChest", "chest": {"asset": "Chests/Wooden"}},
                                                  {"type": "LoadSceneOnStart", "SceneName": "MainMenu"}]},
        mg.camera(),
    ])


SCENES = ["DeveloperChest"]


def write_all():
    mg.write("scenes/DeveloperChest.json", developer_chest_scene())
