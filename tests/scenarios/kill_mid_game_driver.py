#!/usr/bin/env python3
"""Kills `tilvane --headless` with SIGKILL in the middle of Classic games, again and again on one data folder,
and checks after every kill that the preferences store opens, that the saved game it holds reads, and that the
next launch continues exactly that game (board, score, tray), or starts a new one when none was saved.

Each round launches the game, plays a few moves chosen from the dumps, sends one more drag and kills the
process a random moment later: during the drag, its settling, the delayed save or the write itself.

usage: kill_mid_game_driver.py TILVANE ASSETS_DIR DATA_DIR KILLS SEED
Prints the figures: kills, stores opened, saved games found, games continued as saved, new games.
"""
import json
import os
import random
import sqlite3
import sys
import time

from classic_game_driver import EMPTY, Failure, Game, check_tray, choose, expect, grid_of, load_shapes

KEY = "gameProgress_Classic"


def saved_game(data_dir):
    """The saved Classic game in the store as the kill left it, read without writing a byte (None if none)."""
    path = os.path.join(data_dir, "prefs.sqlite3")
    if not os.path.exists(path):
        return None
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        expect(db.execute("PRAGMA quick_check").fetchone()[0] == "ok", "the store is damaged after the kill")
        row = db.execute("SELECT value FROM preferences WHERE key = ?", (KEY,)).fetchone()
    finally:
        db.close()
    if row is None:
        return None
    record = json.loads(row[0])
    expect(isinstance(record, dict) and "gridData" in record, f"the saved game does not read: {row[0][:200]}")
    return record


class Session(Game):
    """A headless Classic session that ends with SIGKILL."""

    def kill(self):
        self.proc.kill()
        self.proc.wait(timeout=60)
        expect(self.proc.returncode == -9, f"the game was not killed but ended with {self.proc.returncode}")


def round_trip(binary, data_dir, grids, rng, round_number, figures):
    saved = saved_game(data_dir)
    session = Session(binary, data_dir, round_number)
    session.send("wait 1")
    start = session.answer("dump")
    figures["stores opened"] += 1
    if saved is not None:
        figures["saved games found"] += 1
        shapes = [s["shapeName"] if s else "" for s in start["tray"]]
        expect(start["gridData"] == saved["gridData"] and start["score"] == saved["score"] and
               shapes == [s["shapeName"] for s in saved["currentShapesInfo"]],
               f"round {round_number}: the game did not continue as saved:\n{start['gridData']} score "
               f"{start['score']} tray {shapes}\nsaved:\n{saved['gridData']} score {saved['score']}")
        figures["games continued as saved"] += 1
    else:
        expect(all(cell == EMPTY for row in grid_of(start) for cell in row) and start["score"] == 0,
               f"round {round_number}: no game was saved, yet the board is not a new one")
        figures["new games"] += 1

    state = start
    for _ in range(rng.randint(0, 4)):
        check_tray(state, grids)
        move = choose(grid_of(state), state["tray"])
        if move is None:
            break
        _, slot, row, column = move
        session.send(f"drag {slot} {row} {column}")
        state = session.answer("dump")
    check_tray(state, grids)
    move = choose(grid_of(state), state["tray"])
    if move is not None:
        _, slot, row, column = move
        session.send(f"drag {slot} {row} {column}")
        session.send("wait 1.5")
    time.sleep(rng.uniform(0, 0.25))
    session.kill()
    figures["kills"] += 1


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    binary, assets, data_dir, kills, seed = sys.argv[1:]
    grids, _ = load_shapes(assets)
    rng = random.Random(int(seed))
    figures = dict.fromkeys(["kills", "stores opened", "saved games found", "games continued as saved",
                             "new games"], 0)
    try:
        for round_number in range(int(kills)):
            round_trip(binary, data_dir, grids, rng, round_number, figures)
        # The store the last kill left opens too, and the run ends cleanly.
        last = Game(binary, data_dir, 0)
        last.answer("prefs")
        last.close()
        figures["stores opened"] += 1
    except Failure as failure:
        print(f"FAIL: {failure} (so far: {figures})", file=sys.stderr)
        return 1
    print("kill test: " + ", ".join(f"{name} {count}" for name, count in figures.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
