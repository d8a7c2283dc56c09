#!/usr/bin/env python3
"""Adds (or updates) the settings, gate and parents' area entries of the "UI" table in every language,
leaving every other entry and table as it is:

    python3 game/settings/tools/settings_strings.py"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import update_strings  # noqa: E402

CREDITS = {
    "en": "Mossaria is made with these free libraries and fonts, thanks to their authors:\n\n"
          "• SDL2, SDL_image, SDL_mixer, SDL_ttf: zlib licence\n"
          "• Box2D (physics): MIT licence\n"
          "• nlohmann/json (data files): MIT licence\n"
          "• SVOX Pico (the voices, made when the game is built; a separate program, not part of the game): "
          "Apache-2.0\n"
          "• eSpeak NG (the voices where Pico has none, made the same way): GPL-3.0-or-later\n"
          "• Comfortaa font by Johan Aakerlund: SIL Open Font License 1.1\n"
          "• GoogleTest and Google Benchmark (for testing only, not in the game): BSD-3-Clause and Apache-2.0",
    "fr": "Mossaria est fait avec ces bibliothèques et polices libres ; merci à leurs auteurs :\n\n"
          "• SDL2, SDL_image, SDL_mixer, SDL_ttf : licence zlib\n"
          "• Box2D (physique) : licence MIT\n"
          "• nlohmann/json (fichiers de données) : licence MIT\n"
          "• SVOX Pico (les voix, créées à la construction du jeu ; un programme séparé, pas dans le jeu) : "
          "Apache-2.0\n"
          "• eSpeak NG (les voix que Pico n'a pas, créées de même) : GPL-3.0 ou ultérieure\n"
          "• Police Comfortaa de Johan Aakerlund : SIL Open Font License 1.1\n"
          "• GoogleTest et Google Benchmark (pour les tests seulement, pas dans le jeu) : BSD-3-Clause et Apache-2.0",
    "es": "Mossaria está hecho con estas bibliotecas y fuentes libres; gracias a sus autores:\n\n"
          "• SDL2, SDL_image, SDL_mixer, SDL_ttf: licencia zlib\n"
          "• Box2D (física): licencia MIT\n"
          "• nlohmann/json (archivos de datos): licencia MIT\n"
          "• SVOX Pico (las voces, creadas al construir el juego; un programa aparte, no forma parte del juego): "
          "Apache-2.0\n"
          "• eSpeak NG (las voces que Pico no tiene, creadas igual): GPL-3.0 o posterior\n"
          "• Fuente Comfortaa de Johan Aakerlund: SIL Open Font License 1.1\n"
          "• GoogleTest y Google Benchmark (solo para pruebas, no en el juego): BSD-3-Clause y Apache-2.0",
    "de": "Mossaria entsteht mit diesen freien Bibliotheken und Schriften – danke an ihre Autoren:\n\n"
          "• SDL2, SDL_image, SDL_mixer, SDL_ttf: zlib-Lizenz\n"
          "• Box2D (Physik): MIT-Lizenz\n"
          "• nlohmann/json (Datendateien): MIT-Lizenz\n"
          "• SVOX Pico (die Stimmen, beim Bauen des Spiels erzeugt; ein eigenes Programm, nicht Teil des Spiels): "
          "Apache-2.0\n"
          "• eSpeak NG (die Stimmen, die Pico nicht hat, ebenso erzeugt): GPL-3.0 oder später\n"
          "• Schrift Comfortaa von Johan Aakerlund: SIL Open Font License 1.1\n"
          "• GoogleTest und Google Benchmark (nur für Tests, nicht im Spiel): BSD-3-Clause und Apache-2.0",
}

PRIVACY = {
    "en": "What Mossaria keeps, and where:\n\n"
          "• The profile, on this device: the games won, the outfits, the settings (volumes, language, "
          "the child's first name). Folder: {profile}\n"
          "• The cloud save, only when signed in: the number of games won, to find them again on another "
          "device. Folder: {cloud}\n"
          "• The photos of drawings, only when the child takes one: in the pictures folder {gallery}\n\n"
          "Nothing else leaves the device. There is no advertising, no account and no analytics.",
    "fr": "Ce que Mossaria garde, et où :\n\n"
          "• Le profil, sur cet appareil : les parties gagnées, les tenues, les réglages (volumes, langue, "
          "prénom de l'enfant). Dossier : {profile}\n"
          "• La sauvegarde en ligne, seulement une fois connecté : le nombre de parties gagnées, pour les "
          "retrouver sur un autre appareil. Dossier : {cloud}\n"
          "• Les photos des dessins, seulement quand l'enfant en prend une : dans le dossier d'images {gallery}\n\n"
          "Rien d'autre ne quitte l'appareil. Pas de publicité, pas de compte, aucune mesure d'audience.",
    "es": "Lo que Mossaria guarda, y dónde:\n\n"
          "• El perfil, en este dispositivo: los juegos ganados, los trajes, los ajustes (volúmenes, idioma, "
          "el nombre del niño). Carpeta: {profile}\n"
          "• La copia en la nube, solo con la sesión iniciada: el número de juegos ganados, para recuperarlos "
          "en otro dispositivo. Carpeta: {cloud}\n"
          "• Las fotos de los dibujos, solo cuando el niño hace una: en la carpeta de imágenes {gallery}\n\n"
          "Nada más sale del dispositivo. Sin publicidad, sin cuenta y sin analítica.",
    "de": "Was Mossaria speichert, und wo:\n\n"
          "• Das Profil, auf diesem Gerät: die gewonnenen Spiele, die Kostüme, die Einstellungen (Lautstärken, "
          "Sprache, der Vorname des Kindes). Ordner: {profile}\n"
          "• Die Cloud-Sicherung, nur wenn angemeldet: die Zahl der gewonnenen Spiele, um sie auf einem anderen "
          "Gerät wiederzufinden. Ordner: {cloud}\n"
          "• Die Fotos der Bilder, nur wenn das Kind eines macht: im Bilderordner {gallery}\n\n"
          "Nichts anderes verlässt das Gerät. Keine Werbung, kein Konto, keine Analyse.",
}

ENTRIES = {
    "gate-title": {"en": "For grown-ups", "fr": "Pour les grands", "es": "Para los mayores",
                   "de": "Für Erwachsene"},
    "gate-instruction": {"en": "Type your year of birth", "fr": "Tape ton année de naissance",
                         "es": "Escribe tu año de nacimiento", "de": "Gib dein Geburtsjahr ein"},
    "gate-hint": {"en": "The parents' corner opens for adults only.",
                  "fr": "Le coin des parents s'ouvre seulement pour les adultes.",
                  "es": "El rincón de los padres solo se abre para adultos.",
                  "de": "Die Elternecke öffnet sich nur für Erwachsene."},
    "settings-name-placeholder": {"en": "First name", "fr": "Prénom", "es": "Nombre", "de": "Vorname"},
    "help-title": {"en": "Parents' corner", "fr": "Coin des parents", "es": "Rincón de los padres",
                   "de": "Elternecke"},
    "help-progress": {"en": "Progress", "fr": "Progrès", "es": "Progreso", "de": "Fortschritt"},
    "help-settings": {"en": "Settings", "fr": "Réglages", "es": "Ajustes", "de": "Einstellungen"},
    "help-privacy": {"en": "Privacy", "fr": "Vie privée", "es": "Privacidad", "de": "Datenschutz"},
    "help-credits": {"en": "Credits", "fr": "Crédits", "es": "Créditos", "de": "Mitwirkende"},
    "help-progress-hint": {"en": "Touch a game to read what it says to your child.",
                           "fr": "Touchez un jeu pour lire ce qu'il dit à votre enfant.",
                           "es": "Toque un juego para leer lo que le dice a su hijo.",
                           "de": "Tippen Sie auf ein Spiel, um zu lesen, was es Ihrem Kind sagt."},
    "help-intro-says": {"en": "What the game says to your child:", "fr": "Ce que le jeu dit à votre enfant :",
                        "es": "Lo que el juego le dice a su hijo:", "de": "Was das Spiel Ihrem Kind sagt:"},
    "help-intro-missing": {"en": "This game is still being made: it says nothing yet.",
                           "fr": "Ce jeu est encore en préparation : il ne dit rien pour l'instant.",
                           "es": "Este juego aún se está haciendo: todavía no dice nada.",
                           "de": "Dieses Spiel entsteht noch: Es sagt noch nichts."},
    "level-none": {"en": "None", "fr": "Aucun", "es": "Ninguno", "de": "Keine"},
    "level-bronze": {"en": "Bronze", "fr": "Bronze", "es": "Bronce", "de": "Bronze"},
    "level-silver": {"en": "Silver", "fr": "Argent", "es": "Plata", "de": "Silber"},
    "level-gold": {"en": "Gold", "fr": "Or", "es": "Oro", "de": "Gold"},
    "storage-none": {"en": "none", "fr": "aucun", "es": "ninguna", "de": "keiner"},
    "help-privacy-text": PRIVACY,
    "help-credits-text": CREDITS,
}


def main():
    def ui_entries(code, tables):
        ui = tables.setdefault("UI", {})
        for entry, texts in ENTRIES.items():
            ui[entry] = texts[code]

    update_strings(ui_entries)
    print(f"{len(ENTRIES)} entries in 4 languages")


if __name__ == "__main__":
    main()
