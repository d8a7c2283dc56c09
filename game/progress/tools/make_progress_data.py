#!/usr/bin/env python3
"""Writes the configured data of the levels, challenges and wardrobe: the two controller templates of the
loading scene, one template per outfit piece, and the "Challenges" strings in every language.

Run from the repository root: python3 game/progress/tools/make_progress_data.py
Only the "Challenges" table of each string file is replaced; the other tables are kept as they are.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import LANGUAGES, TEMPLATES, update_strings, write_json  # noqa: E402

# AudioIdentifier numbers (game/audio/AudioIdentifier.h).
AUDIO = {
    "ProgressNone": 66, "ProgressBronze": 67, "ProgressSilver": 68, "ProgressGold": 69,
    "ChallengeEskimo1": 70, "ChallengeEskimo2": 71, "ChallengeSchool": 72, "ChallengeUnicorn": 73,
    "ChallengeSkeleton": 103, "ChallengeGhost": 104, "ChallengeWarlock": 105,
    "ChallengeChristmasTree": 111, "ChallengeElf": 112, "ChallengeSanta": 113,
}
NONE, BRONZE, SILVER, GOLD = 0, 1, 2, 3
CLOTHES, HAT = 0, 1
UNLOCKED, CHALLENGE = 0, 1

# Highest threshold first, None last at 0. A round of a game takes a child one to three minutes: the
# first shell comes on the third win, so that a child sees one in its first sitting; silver and gold ask
# for a game the child really likes.
LEVELS = [
    ("gold", GOLD, 20, "progress/shell_gold", "ProgressGold"),
    ("silver", SILVER, 10, "progress/shell_silver", "ProgressSilver"),
    ("bronze", BRONZE, 3, "progress/shell_bronze", "ProgressBronze"),
    ("none", NONE, 0, "progress/shell_none", "ProgressNone"),
]

# (platform id constant, level, games, outfit, voice, description entry, texts en/fr/es/de)
CHALLENGES = [
    ("achievement_1_minigame_at_bronze_level", BRONZE, 1, "EskimoHat", "ChallengeEskimo1", "bronze-1",
     ("Win one game up to the bronze shell to get the eskimo hood.",
      "Gagne un jeu jusqu'au coquillage de bronze pour avoir la capuche d'esquimau.",
      "Gana un juego hasta la concha de bronce para tener la capucha de esquimal.",
      "Gewinne ein Spiel bis zur Bronzemuschel und bekomme die Eskimo-Kapuze.")),
    ("achievement_5_minigames_at_bronze_level", BRONZE, 5, "EskimoCoat", "ChallengeEskimo2", "bronze-5",
     ("Win five games up to the bronze shell to get the warm eskimo coat.",
      "Gagne cinq jeux jusqu'au coquillage de bronze pour avoir le manteau d'esquimau.",
      "Gana cinco juegos hasta la concha de bronce para tener el abrigo de esquimal.",
      "Gewinne fünf Spiele bis zur Bronzemuschel und bekomme den warmen Eskimo-Mantel.")),
    ("achievement_10_minigames_at_bronze_level", BRONZE, 10, "School", "ChallengeSchool", "bronze-10",
     ("Win ten games up to the bronze shell to get the school satchel.",
      "Gagne dix jeux jusqu'au coquillage de bronze pour avoir le cartable.",
      "Gana diez juegos hasta la concha de bronce para tener la mochila del cole.",
      "Gewinne zehn Spiele bis zur Bronzemuschel und bekomme den Schulranzen.")),
    ("achievement_15_minigames_at_bronze_level", BRONZE, 15, "Unicorn", "ChallengeUnicorn", "bronze-15",
     ("Win fifteen games up to the bronze shell to get the unicorn horn.",
      "Gagne quinze jeux jusqu'au coquillage de bronze pour avoir la corne de licorne.",
      "Gana quince juegos hasta la concha de bronce para tener el cuerno de unicornio.",
      "Gewinne fünfzehn Spiele bis zur Bronzemuschel und bekomme das Einhorn-Horn.")),
    ("achievement_1_minigame_at_silver_level", SILVER, 1, "Skeleton", "ChallengeSkeleton", "silver-1",
     ("Win one game up to the silver shell to get the skeleton costume.",
      "Gagne un jeu jusqu'au coquillage d'argent pour avoir le costume de squelette.",
      "Gana un juego hasta la concha de plata para tener el disfraz de esqueleto.",
      "Gewinne ein Spiel bis zur Silbermuschel und bekomme das Skelett-Kostüm.")),
    ("achievement_5_minigames_at_silver_level", SILVER, 5, "Ghost", "ChallengeGhost", "silver-5",
     ("Win five games up to the silver shell to get the ghost costume.",
      "Gagne cinq jeux jusqu'au coquillage d'argent pour avoir le costume de fantôme.",
      "Gana cinco juegos hasta la concha de plata para tener el disfraz de fantasma.",
      "Gewinne fünf Spiele bis zur Silbermuschel und bekomme das Gespenst-Kostüm.")),
    ("achievement_10_minigames_at_silver_level", SILVER, 10, "Warlock", "ChallengeWarlock", "silver-10",
     ("Win ten games up to the silver shell to get the wizard's hat.",
      "Gagne dix jeux jusqu'au coquillage d'argent pour avoir le chapeau de sorcier.",
      "Gana diez juegos hasta la concha de plata para tener el sombrero de brujo.",
      "Gewinne zehn Spiele bis zur Silbermuschel und bekomme den Zaubererhut.")),
    ("achievement_15_minigames_at_silver_level", SILVER, 15, "ChristmasTree", "ChallengeChristmasTree", "silver-15",
     ("Win fifteen games up to the silver shell to dress up as a Christmas tree.",
      "Gagne quinze jeux jusqu'au coquillage d'argent pour te déguiser en sapin de Noël.",
      "Gana quince juegos hasta la concha de plata para disfrazarte de árbol de Navidad.",
      "Gewinne fünfzehn Spiele bis zur Silbermuschel und verkleide dich als Weihnachtsbaum.")),
    ("achievement_1_minigame_at_gold_level", GOLD, 1, "Elf", "ChallengeElf", "gold-1",
     ("Win one game up to the golden crown to get the elf's tunic and hat.",
      "Gagne un jeu jusqu'à la couronne d'or pour avoir la tunique et le bonnet de lutin.",
      "Gana un juego hasta la corona de oro para tener la túnica y el gorro de elfo.",
      "Gewinne ein Spiel bis zur goldenen Krone und bekomme Wichtelkittel und Wichtelmütze.")),
    ("achievement_5_minigames_at_gold_level", GOLD, 5, "Santa", "ChallengeSanta", "gold-5",
     ("Win five games up to the golden crown to get Santa's coat and hat.",
      "Gagne cinq jeux jusqu'à la couronne d'or pour avoir le manteau et le bonnet du père Noël.",
      "Gana cinco juegos hasta la corona de oro para tener el abrigo y el gorro de Papá Noel.",
      "Gewinne fünf Spiele bis zur goldenen Krone und bekomme Mantel und Mütze vom Weihnachtsmann.")),
]

# Display order of each row; (name, challenge outfit?, to wear alone). Full costumes that cover the head
# or the whole body are worn alone.
CLOTHES_ROW = [
    ("None", False, False), ("Scarf", False, False), ("Sailor", False, False), ("EskimoCoat", True, False),
    ("School", True, False), ("Skeleton", True, True), ("Ghost", True, True), ("ChristmasTree", True, True),
    ("Elf", True, False), ("Santa", True, False),
]
HAT_ROW = [
    ("None", False, False), ("Cap", False, False), ("Flower", False, False), ("EskimoHat", True, False),
    ("Unicorn", True, False), ("Warlock", True, False), ("Elf", True, False), ("Santa", True, False),
]


def template_name(kind, name):
    return f"Outfit{kind}{name}"


def achievements_template():
    levels = [{"Id": i, "Type": t, "Successes": s, "Shell": shell, "AudioIdentifier": AUDIO[voice]}
              for i, t, s, shell, voice in LEVELS]
    challenges = [{"Name": gid.removeprefix("achievement_"), "Outfit": outfit, "AchievementType": level,
                   "NbAchievements": games, "DescriptionString": entry, "DescriptionAudio": AUDIO[voice],
                   "GoogleId": gid, "AppleId": ""}
                  for gid, level, games, outfit, voice, entry, _ in CHALLENGES]
    return {"objects": [{"id": "achievements", "name": "AchievementsController", "components": [
        {"type": "AchievementsController", "fields": {"_achievements": levels, "_challenges": challenges}}]}]}


def group(group_id, kind, kind_value, row):
    outfits = []
    for name, challenge, alone in row:
        outfit = {"Name": name, "Template": None if name == "None" else {"template": template_name(kind, name)},
                  "LockType": CHALLENGE if challenge else UNLOCKED, "Locked": challenge, "ToWearAlone": alone,
                  "New": False}
        outfits.append(outfit)
    return {"Id": group_id, "Type": kind_value, "Default": "None", "Current": "None", "Outfits": outfits}


def wardrobe_template():
    groups = [group("clothes", "Clothes", CLOTHES, CLOTHES_ROW), group("hat", "Hat", HAT, HAT_ROW)]
    return {"objects": [{"id": "wardrobe", "name": "WardrobeDataController", "components": [
        {"type": "WardrobeDataController", "fields": {"_outfits": groups}}]}]}


def piece_template(kind, name):
    # The piece's picture is drawn on the mascot's own 4 x 4 frame, so it sits at the attachment point's
    # origin; a little nearer the viewer than the body.
    return {"objects": [{"id": "piece", "name": f"{name}{kind}", "transform": {"position": [0, 0, -0.01]},
                         "components": [{"type": "SpriteRenderer", "fields": {
                             "_sprite": f"wardrobe/{kind.lower()}_{name.lower()}"}}]}]}


def main():
    write_json(TEMPLATES / "AchievementsController.json", achievements_template())
    write_json(TEMPLATES / "WardrobeDataController.json", wardrobe_template())
    for kind, row in (("Clothes", CLOTHES_ROW), ("Hat", HAT_ROW)):
        for name, _, _ in row:
            if name != "None":
                write_json(TEMPLATES / f"{template_name(kind, name)}.json", piece_template(kind, name))
    codes = [code for code, _ in LANGUAGES]

    def challenges(code, tables):
        tables["Challenges"] = {entry: texts[codes.index(code)] for *_, entry, texts in CHALLENGES}

    update_strings(challenges)


if __name__ == "__main__":
    main()
