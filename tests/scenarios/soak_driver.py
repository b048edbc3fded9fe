#!/usr/bin/env python3
"""A soak of whole games through `tilvane --headless --script -`: games of the four modes in turn, played by
a simple bot from the dumps, with app pauses and resumes, the pause window, restarts and quits at random
moments; after every relaunch the continued board must be the one the store holds. Prints one JSON line
{games, moves, restores, faults, seconds} and exits 1 when any fault was seen.

usage: soak_driver.py TILVANE WORK_DIR GAMES [SEED]
"""
import json
import os
import random
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from session import Failure, Session, expect  # noqa: E402

MODES = ("Classic", "Timed", "Blast", "Advance")
MOVES_PER_GAME = 120  # a game the bot could go on with is restarted from the pause window


def choose(dump, rng):
    """A random placement that fits, from the dump's board and tray."""
    grid = [r.split(",") for r in dump["gridData"]]
    n = len(grid)
    moves = []
    for slot, shape in enumerate(dump["tray"]):
        if shape is None or shape["opacity"] < 1:
            continue
        for r in range(n):
            for c in range(n):
                if all(0 <= r + dr < n and 0 <= c + dc < n and grid[r + dr][c + dc].startswith("True")
                       for dr, dc in shape["cells"]):
                    moves.append(f"drag {slot} {r} {c}")
    return rng.choice(moves) if moves else None


class Soak:
    def __init__(self, binary, work, seed):
        self.binary, self.data = binary, os.path.join(work, "soak-data")
        self.rng = random.Random(seed)
        self.games = self.restores = self.moves = 0
        shutil.rmtree(self.data, ignore_errors=True)

    def launch(self, mode):
        return Session(self.binary, self.data, "--seed", str(self.rng.randrange(1 << 30)), "--mode", mode)

    def check_restore(self, session, mode):
        """The board just continued is the one the store holds."""
        text = session.prefs().get(f"gameProgress_{mode}")
        if text is None:
            return
        saved = json.loads(text)
        now = session.dump()
        self.restores += 1
        expect(now["gridData"] == saved["gridData"], f"{mode}: the continued board is not the saved one")
        bombs = [{"rowId": b["rowId"], "columnId": b["columnId"], "remainCounter": b["remainCounter"]}
                 for b in saved["allBombInfo"]]
        expect(now["bombs"] == bombs, f"{mode}: the continued bombs are not the saved ones")
        expect((now["score"], now["linesCompleted"], now["rescueDone"]) ==
               (saved["score"], saved["totalLinesCompleted"], saved["rescueDone"]),
               f"{mode}: the continued counts are not the saved ones")
        if mode == "Timed":
            expect(now["timer"] == saved["remainingTimer"], f"{mode}: the clock is not the saved one")

    def play_game(self, mode):
        """One game of `mode` to its game-over window; the session may be relaunched on the way."""
        session = self.launch(mode)
        self.check_restore(session, mode)
        moves = idle = 0
        while True:
            expect(idle < 200, f"{mode}: the game neither takes a move nor ends")
            d = session.dump()
            top = d["screenStack"][-1]
            if top == "GameOver":
                session.send("wait 1.2")
                session.close()
                return
            if top == "RescueGame":
                pay = d["gems"] >= 35 and self.rng.random() < 0.7
                session.send(f"press {'BtnRescueWithGems' if pay else 'BtnNoThanks'}")
                session.send("wait 2")
                continue
            if top == "HouseAd":
                session.close_ad()
                continue
            if top == "PauseGame":
                session.send("press BtnResume")
                session.send("wait 0.5")
                continue
            if top != "GamePlay":
                idle += 1
                expect(idle < 20, f"{mode}: the window {top} does not close")
                session.send("back")  # a question the bot does not answer (the review)
                session.send("wait 0.5")
                continue
            if not d["inputOpen"]:
                session.send("wait 0.2")
                continue
            event = self.rng.random()
            if event < 0.03:
                session.send("pause")
                session.send(f"wait {self.rng.choice((0.1, 1, 3))}")
                session.send("resume")
            elif event < 0.05:
                session.send("press PauseButton")
                session.send("wait 0.5")
            elif event < 0.07:
                session.send("restart")
                session.send("frames 1")
                self.check_restore(session, mode)
            elif event < 0.08:
                session.close()
                session = self.launch(mode)
                self.check_restore(session, mode)
            elif moves >= MOVES_PER_GAME:
                session.send("press PauseButton")
                session.send("wait 0.5")
                session.send("press BtnRestart")
                session.send("wait 1")
                session.close()
                return
            else:
                move = choose(d, self.rng)
                if move is None:
                    idle += 1
                    if mode == "Advance" and any(shape is not None for shape in d["tray"]):
                        # A shape may fit only turned: a quick tap turns one a quarter.
                        slots = [i for i, shape in enumerate(d["tray"]) if shape is not None]
                        rect = session.answer(f"inspect TraySlot{self.rng.choice(slots)}")["rect"]
                        session.send(f"tap {rect['x'] + rect['width'] / 2} {rect['y'] + rect['height'] / 2}")
                    session.send("wait 0.6")  # else the game's own fit check ends it
                    continue
                idle = 0
                session.send(move)
                moves += 1
                self.moves += 1

    def run(self, games):
        start = time.time()
        faults = []
        while self.games < games:
            mode = MODES[self.games % len(MODES)]
            if os.environ.get("SOAK_VERBOSE"):
                print(f"game {self.games + 1} ({mode}), {self.moves} moves so far", file=sys.stderr, flush=True)
            try:
                self.play_game(mode)
            except Failure as e:
                faults.append(f"game {self.games + 1} ({mode}): {e}")
            self.games += 1
        print(json.dumps({"games": self.games, "moves": self.moves, "restores": self.restores, "faults": len(faults),
                          "seconds": round(time.time() - start, 1)}))
        for fault in faults:
            print(f"FAULT: {fault}", file=sys.stderr)
        return 1 if faults else 0


if __name__ == "__main__":
    binary, work, games = sys.argv[1], sys.argv[2], int(sys.argv[3])
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    sys.exit(Soak(binary, work, seed).run(games))
