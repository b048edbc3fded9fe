#!/usr/bin/env python3
"""Plays whole games in the real window with the mouse, as a player does: from the home screen through the
mode window into the game, every shape dragged with xdotool from its tray slot to a cell where it fits (in
Advance a shape that fits nowhere as it lies is turned with a tap first), the rescue declined, until the
game-over window; then home and the next mode. Each drop is checked in the dump
(the shape's cells filled, or lines cleared and points scored), the game must end by itself, and with
--turn the window is resized between portrait and landscape in the middle of the first game.

usage: window_whole_games_driver.py TILVANE DATA_DIR WxH SHOTS_DIR [--turn WxH] MODE...
"""
import json
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from session import Failure, Session, expect  # noqa: E402

EMPTY = "True-EmptyCell"
MOVE_LIMIT = 200  # far more than any game lasts: a game that does not end is a fault


def sh(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=30).stdout


class Window(Session):
    """The game in a window, its script read from a pipe, the mouse moved by xdotool; spoken to as a
    headless session is."""

    def __init__(self, binary, data_dir, size, shots):  # a window run: not the headless one Session starts
        self.shots = shots
        env = {**os.environ, "SDL_RENDER_DRIVER": "software", "SDL_AUDIODRIVER": "dummy"}
        self.proc = subprocess.Popen(
            [binary, "--data-dir", data_dir, "--window", size, "--seed", "5", "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1, env=env)
        self.id = sh("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tilvane$").split()[0]

    def shot(self, name):
        self.answer(f"screenshot {os.path.join(self.shots, name)}")

    def resize(self, size):
        w, h = (int(n) for n in size.split("x"))
        sh("xdotool", "windowsize", self.id, str(w), str(h))
        for _ in range(100):
            canvas = self.answer("inspect Canvas")["rect"]
            # The game has seen the new size once its canvas has turned with the window.
            if self.geometry()[2:] == (w, h) and (canvas["width"] > canvas["height"]) == (w > h):
                self.wait_game(0.3)
                return
            time.sleep(0.1)
        raise Failure(f"the window did not take the size {size}")

    def wait_game(self, seconds):
        """Waits for `seconds` of game time, which a busy machine stretches."""
        start = self.dump("time")["time"]
        while self.dump("time")["time"] < start + seconds:
            time.sleep(0.05)

    def geometry(self):
        g = dict(line.split("=") for line in sh("xdotool", "getwindowgeometry", "--shell", self.id).split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def to_screen(self, point):
        """A canvas point to the screen: the canvas fills the picture, which is letter-boxed to its aspect."""
        x, y, w, h = self.geometry()
        canvas = self.answer("inspect Canvas")["rect"]
        cw, ch = canvas["width"], canvas["height"]
        vw, vh = (h * cw / ch, h) if w * ch > h * cw else (w, w * ch / cw)
        return int(x + (w - vw) / 2 + point[0] * vw / cw), int(y + (h - vh) / 2 + point[1] * vh / ch)

    def click(self, name, tries=50):
        """Clicks the object once it is on screen; False when it is not there after `tries` looks, 0.2 s
        apart (a failure when it must be there: the default)."""
        for _ in range(tries):
            found = self.answer(f"inspect {name}")
            if found.get("activeInHierarchy") and found.get("interactable"):
                break
            time.sleep(0.2)
        else:
            expect(tries < 50, f"{name} is not on screen to click: {found}")
            return False
        time.sleep(0.4)  # the gate of the last press reopens
        r = found["rect"]
        sx, sy = self.to_screen((r["x"] + r["width"] / 2, r["y"] + r["height"] / 2))
        sh("xdotool", "mousemove", str(sx), str(sy))
        time.sleep(0.1)
        sh("xdotool", "click", "1")
        return True

    def tap(self, point):
        sx, sy = self.to_screen(point)
        sh("xdotool", "mousemove", str(sx), str(sy))
        time.sleep(0.1)
        sh("xdotool", "click", "1")

    def drag(self, press, release):
        sx, sy = self.to_screen(press)
        tx, ty = self.to_screen(release)
        sh("xdotool", "mousemove", str(sx), str(sy))
        time.sleep(0.1)
        sh("xdotool", "mousedown", "1")
        time.sleep(0.1)
        steps = 12
        for i in range(1, steps + 1):
            sh("xdotool", "mousemove", str(sx + (tx - sx) * i // steps), str(sy + (ty - sy) * i // steps))
            time.sleep(0.02)
        time.sleep(0.15)  # a second drag event on the spot, as a hand rests before letting go
        sh("xdotool", "mousemove", str(tx), str(ty))
        time.sleep(0.1)
        sh("xdotool", "mouseup", "1")

    def wait_for(self, what, test, seconds=15):
        end = time.time() + seconds
        while time.time() < end:
            state = self.dump()
            if test(state):
                return state
            time.sleep(0.25)
        raise Failure(f"waited {seconds} s for {what}: {json.dumps(state)[:600]}")


def grid(state):
    return [row.split(",") for row in state["gridData"]]


def fitting_moves(state):
    cells = grid(state)
    n = len(cells)
    moves = []
    for slot, shape in enumerate(state["tray"]):
        if not shape:
            continue
        for r in range(n):
            for c in range(n):
                spots = [(r + dr, c + dc) for dr, dc in shape["cells"]]
                if all(0 <= y < n and 0 <= x < n and cells[y][x] == EMPTY for y, x in spots):
                    moves.append((slot, r, c, spots))
    return moves


def top(state):
    return state["screenStack"][-1] if state["screenStack"] else None


def uncover_game_over(window):
    """Closes what opens over the game-over window: the house ad, once its countdown has run; the review
    question."""
    # The ad's countdown runs in game time, which a busy machine slows: allow a minute on the wall.
    end = time.time() + 60
    while time.time() < end:
        state = window.dump("screenStack")
        if top(state) == "GameOver":
            return
        if top(state) == "ReviewAppScreen":
            window.click("BtnCloseReview")
        elif top(state) == "HouseAd" and window.answer("inspect BtnCloseHouseAd").get("activeInHierarchy"):
            window.click("BtnCloseHouseAd")
        time.sleep(0.5)
    raise Failure(f"the game-over window stays covered: {json.dumps(state)[:600]}")


def play(window, mode, pick, turn=None):
    """One whole game of `mode` from the home screen to the game-over window; answers the moves made and
    the score. `turn` (sizes there and back) resizes the window after the fourth move and again after the sixth."""
    window.click("BtnPlay")
    # Reached by its buttons: after a game the window stack keeps the mode window below the home screen.
    window.wait_for("the mode window", lambda s: f"Select{mode}" in s["buttons"])
    window.click(f"Select{mode}")
    state = window.wait_for(f"a {mode} game", lambda s: top(s) == "GamePlay" and s.get("mode") == mode)
    expect(all(row.count("False-") == 0 for row in state["gridData"]), f"a new game starts empty: {state}")
    window.wait_game(1)  # the first shapes slide into the tray
    window.shot(f"{mode}-start.png")
    moves = turns = 0
    last_move = time.time()
    while moves < MOVE_LIMIT:
        state = window.dump()
        if "GameOver" in state["screenStack"]:
            break
        expect(time.time() - last_move < 60, f"the {mode} game neither moves nor ends: {json.dumps(state)[:600]}")
        if top(state) == "RescueGame":
            window.shot(f"{mode}-rescue.png")
            window.click("BtnNoThanks")
            time.sleep(0.5)
            continue
        playing = top(state) == "GamePlay" and state["inputOpen"]
        options = fitting_moves(state) if playing else []
        held = [slot for slot, shape in enumerate(state["tray"]) if shape]
        if not options and playing and mode == "Advance" and held:
            # What fits nowhere as it lies may fit turned: a quick tap turns it a quarter.
            turns += 1
            press = window.answer(f"aim {held[turns % len(held)]} 0 0")["press"]
            window.tap(press)
            time.sleep(0.8)
            continue
        if not options:
            time.sleep(0.3)  # a move settling, or the ending's message before the rescue offer
            continue
        slot, row, column, spots = pick(options)
        aim = window.answer(f"aim {slot} {row} {column}")
        before = state
        window.drag(aim["press"], aim["release"])
        after = window.wait_for(
            "the drop to land",
            lambda s: s["gridData"] != before["gridData"] or s["score"] != before["score"] or top(s) != "GamePlay")
        window.wait_game(0.8)  # lines clear, the tray refills
        cells = grid(after)
        filled = all(cells[y][x] != EMPTY for y, x in spots)
        expect(filled or after["score"] > before["score"],
               f"the shape dragged to ({row}, {column}) did not land there: {after['gridData']}")
        moves += 1
        last_move = time.time()
        if moves == 3:
            window.shot(f"{mode}-playing.png")
        if turn and moves in (4, 6):
            window.resize(turn[0] if moves == 4 else turn[1])
            window.shot(f"{mode}-turned-{moves}.png")
    expect(moves < MOVE_LIMIT, f"the {mode} game did not end in {MOVE_LIMIT} moves")
    over = window.wait_for("the game-over window", lambda s: "GameOver" in s["screenStack"])
    expect(moves >= 3 and over["score"] > 0, f"a whole game places shapes and scores: {moves} moves, {over}")
    time.sleep(1)
    uncover_game_over(window)
    time.sleep(1.5)
    window.shot(f"{mode}-over.png")
    window.click("BtnGameOverHome")
    window.wait_for("the home screen", lambda s: top(s) == "HomeScreen")
    return moves, over["score"]


def reach_home(window):
    """Waits for the home screen at launch. A new day's reward greets the player first; it is collected and
    closed as a player would."""
    # Game time, not the clock on the wall: a busy machine runs the window's frames slowly.
    end = time.time() + 60
    while time.time() < end:
        state = window.dump("time", "screenStack", "popupQueue")
        if state["screenStack"] == ["HomeScreen"] and not state["popupQueue"] and state["time"] > 3:
            break
        if top(state) == "DailyRewardScreen":
            time.sleep(1.5)  # its gems are collected a second after it opens
            window.click("BtnContinueDaily", tries=5)
        time.sleep(0.3)
    expect(state["screenStack"] == ["HomeScreen"], f"the games start on the home screen: {state}")


def main():
    binary, data_dir, size, shots = sys.argv[1:5]
    rest = sys.argv[5:]
    turn = None
    if rest[:1] == ["--turn"]:
        turn, rest = (rest[1], size), rest[2:]
    rng = random.Random(3)
    window = Window(binary, data_dir, size, shots)
    try:
        reach_home(window)
        window.shot("home.png")
        for i, mode in enumerate(rest):
            moves, score = play(window, mode, rng.choice, turn if i == 0 else None)
            print(f"{size} {mode}: {moves} moves, {score} points")
        window.close()
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        window.proc.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
