#!/usr/bin/env python3
"""The photo demo end to end: the game opens "PhotoDemo", the driver taps the camera button, and a
1080 x 1080 8-bit RGB PNG appears in the album of the --gallery folder.

    python3 tests/e2e/photo_demo.py build/dev/mossaria
"""
import json
import pathlib
import struct
import subprocess
import sys
import tempfile


class Game:
    """The game under --drive: one command line out, one answer line back."""

    def __init__(self, *args):
        self.proc = subprocess.Popen(list(args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True)

    def ask(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command} -> {answer}")
        return answer

    def close(self):
        self.proc.stdin.close()
        err = self.proc.stderr.read()
        return self.proc.wait(timeout=120), err


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="mossaria-photo-e2e-") as tmp:
        tmp = pathlib.Path(tmp)
        gallery = tmp / "gallery"
        game = Game(binary, "--headless", "--profile", str(tmp / "profile"), "--gallery", str(gallery),
                    "--seed", "1", "--start", "PhotoDemo", "--drive")
        try:
            game.ask(do="until", scene="PhotoDemo", timeout=60)
            game.ask(do="advance", seconds=1)
            game.ask(do="click", name="TakePictureButton")
            # The print shows for 1.5 s; the writing takes real time, the game's clock does not wait for it.
            game.ask(do="advance", seconds=1.6)
            for _ in range(3000):
                if game.ask(do="find", name="PopUp")["objects"]:
                    break
                game.ask(do="advance", frames=1)
            else:
                raise RuntimeError("the pop-up never showed")
            played = [p["name"] for p in game.ask(do="audio")["played"]]
            if "GoodAnswer" not in played:
                raise RuntimeError(f"no GoodAnswer among {played}")
            game.ask(do="quit")
        except (RuntimeError, ValueError) as e:
            game.proc.kill()
            print("photo demo: the drive failed:", e, game.proc.stderr.read()[-2000:], sep="\n")
            return 1
        code, err = game.close()
        if code != 0:
            print("photo demo: the game exited with", code, err[-2000:], sep="\n")
            return 1
        pictures = sorted(gallery.rglob("*.png"))
        if len(pictures) != 1:
            print("photo demo: expected one photo, found", pictures)
            return 1
        data = pictures[0].read_bytes()
        width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
        if data[:8] != b"\x89PNG\r\n\x1a\n" or (width, height, depth, colour) != (1080, 1080, 8, 2):
            print("photo demo: not a 1080 x 1080 8-bit RGB PNG:", pictures[0], width, height, depth, colour)
            return 1
        print("photo demo: saved", pictures[0].relative_to(gallery), f"{width}x{height}")
        return 0


if __name__ == "__main__":
    sys.exit(main())
