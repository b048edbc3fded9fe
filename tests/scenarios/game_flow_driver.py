#!/usr/bin/env python3
"""The flow of whole games through `tilvane --headless --script -`: a game continued after a quit and a
relaunch exactly as it was saved, a timed game continued with its saved seconds, a bomb going off at the
placement its counter predicts, each ending's rescue on the board, the gems arithmetic of the rescue and the
game-over reward.

usage: game_flow_driver.py TILVANE ASSETS_DIR WORK_DIR
"""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from session import Failure, Session, expect  # noqa: E402

EMPTY = "True-EmptyCell"
SIZE = 8


def row(filled=(), tag="Blue"):
    return ",".join(f"False-{tag}" if c in filled else EMPTY for c in range(SIZE))


def record(grid=None, tray=("Single", "Single", "Single"), bombs=(), score=0, lines=0, rescue=False, timer=0,
           placed=0):
    return json.dumps({
        "gridData": grid or [row() for _ in range(SIZE)],
        "currentShapesInfo": [{"isAdvanceShape": False, "shapeName": n, "shapeRotation": 0.0} for n in tray],
        "allBombInfo": [{"rowId": r, "columnId": c, "remainCounter": n} for r, c, n in bombs],
        "score": score, "totalLinesCompleted": lines, "rescueDone": rescue, "remainingTimer": timer,
        "totalShapesPlaced": placed}, separators=(",", ":"))


# A board on which none of Bar5H, Square3 and Bar4V fits.
HOLES = {(0, 2), (1, 5), (2, 0), (3, 3), (4, 6), (5, 1), (6, 4), (7, 7), (2, 6), (5, 5)}
BLOCKED = [row([c for c in range(SIZE) if (r, c) not in HOLES]) for r in range(SIZE)]
BLOCKED_TRAY = ("Bar5H", "Square3", "Bar4V")


class Flow:
    def __init__(self, binary, work):
        self.binary, self.work, self.runs = binary, work, 0

    def session(self, mode, *options, env=None):
        """A fresh data folder each time."""
        self.runs += 1
        data = os.path.join(self.work, f"data{self.runs}")
        shutil.rmtree(data, ignore_errors=True)
        return Session(self.binary, data, "--seed", "11", "--mode", mode, *options, env=env)


def stored(session, mode):
    return json.loads(session.prefs()[f"gameProgress_{mode}"])


def a_move(dump):
    """A slot and a cell where that slot's shape fits."""
    grid = [r.split(",") for r in dump["gridData"]]
    for slot, shape in enumerate(dump["tray"]):
        if shape is None:
            continue
        for r in range(SIZE):
            for c in range(SIZE):
                if all(0 <= r + dr < SIZE and 0 <= c + dc < SIZE and grid[r + dr][c + dc].startswith("True")
                       for dr, dc in shape["cells"]):
                    return f"drag {slot} {r} {c}"
    raise Failure("no shape of the tray fits")


def tray_of(dump):
    return [None if s is None else (s["shapeName"], s["shapeRotation"]) for s in dump["tray"]]


def same_game(a, b, what):
    for field in ("gridData", "score", "linesCompleted", "bombs", "rescueDone"):
        expect(a[field] == b[field], f"{what}: {field} was {a[field]}, is {b[field]}")
    expect(tray_of(a) == tray_of(b), f"{what}: the tray was {tray_of(a)}, is {tray_of(b)}")


def continue_classic(flow):
    s = flow.session("Classic")
    s.send("wait 1")
    s.send(a_move(s.dump()))
    s.send("wait 1.2")
    first = s.dump()
    text = stored(s, "Classic")
    expect(text["gridData"] == first["gridData"], "the stored rows are not the board's")
    expect([(e["shapeName"], e["shapeRotation"]) if e["shapeName"] else None for e in text["currentShapesInfo"]]
           == tray_of(first), f"the stored tray {text['currentShapesInfo']} is not {tray_of(first)}")
    expect((text["score"], text["totalLinesCompleted"], text["totalShapesPlaced"]) ==
           (first["score"], first["linesCompleted"], 1), f"the stored counts are wrong: {text}")
    # A second move, and the app quits at once: its save was not due yet.
    s.send(a_move(first))
    second = s.dump()
    s.send("restart")
    s.send("wait 1")
    again = s.dump()
    same_game(second, again, "continued after quit and restart")
    s.send(a_move(again))
    expect(s.dump()["score"] > again["score"], "the continued game takes no move")
    s.close()


def continue_timed(flow):
    s = flow.session("Timed")
    s.send("wait 1")
    s.send(a_move(s.dump()))
    s.send("wait 8")
    saved = stored(s, "Timed")["remainingTimer"]
    expect(50 <= saved <= 59 and s.dump("timer")["timer"] < saved, f"saved {saved} s")
    s.send("restart")
    s.send("wait 0.5")
    expect(s.dump("timer")["timer"] == saved, f"continued at {s.dump('timer')['timer']} s, saved {saved} s")
    s.close()


def start(flow, mode, text, *options, env=None):
    s = flow.session(mode, *options, env=env)
    s.send(f"set-pref gameProgress_{mode} string {json.dumps(text)}")
    s.send("restart")
    s.send("wait 1")
    return s


def top(s):
    s.close_ad()
    return s.dump("screenStack")["screenStack"][-1]


def bomb_goes_off_when_predicted(flow):
    grid = [row() for _ in range(SIZE)]
    grid[0] = "False-EmptyCell" + grid[0][len(EMPTY):]
    s = start(flow, "Blast", record(grid=grid, bombs=[(0, 0, 3)], placed=11))
    for i, cell in enumerate(("5 5", "5 6", "6 5")):
        s.send(f"drag {i} {cell}")
        s.send("wait 0.5")
        bombs = s.dump("bombs")["bombs"]
        expect(bombs == [{"rowId": 0, "columnId": 0, "remainCounter": 2 - i}], f"after move {i + 1}: {bombs}")
        expect(s.dump("inputOpen")["inputOpen"] == (i < 2), f"the bomb went off at move {i + 1}, not the third")
    s.send("wait 1.5")
    expect(top(s) == "RescueGame", "no rescue offer after the bomb")
    expect(s.answer("inspect Title")["text"] == "A bomb exploded!", "the offer does not name the bomb")
    s.close()


def rescue(s):
    expect(top(s) == "RescueGame", f"no rescue offer: {s.dump('screenStack')}")
    s.send("press BtnRescueWithGems")
    s.send("wait 2.5")
    after = s.dump()
    expect(after["screenStack"] == ["GamePlay"] and after["rescueDone"], "the rescue did not resume the game")
    return after


def rescue_reasons(flow):
    # A full board: the middle cross is cleared and scored as six lines.
    s = start(flow, "Classic", record(grid=BLOCKED, tray=BLOCKED_TRAY, score=2380, lines=9))
    s.send("wait 2")
    expect(s.dump("gems")["gems"] == 240, "a new install does not hold 240 gems")
    after = rescue(s)
    expect(after["gems"] == 205, f"the rescue cost {240 - after['gems']} gems")
    grid = [r.split(",") for r in after["gridData"]]
    expect(all(grid[r][c] == EMPTY for r in range(SIZE) for c in range(SIZE) if r in (2, 3, 4) or c in (2, 3, 4)),
           f"the middle cross is not empty: {after['gridData']}")
    expect((after["linesCompleted"], after["score"]) == (15, 4480), f"{after['linesCompleted']} lines, {after['score']}")
    s.send("wait 2")
    expect(stored(s, "Classic")["rescueDone"], "the rescued game is not saved with its rescue")
    s.close()

    # Time out with a shape that fits: 15 s and the board as it was.
    s = start(flow, "Timed", record(timer=2))
    s.send("wait 3")
    after = rescue(s)
    expect(13 <= after["timer"] <= 15 and after["linesCompleted"] == 0, f"{after['timer']} s, {after['linesCompleted']}")
    s.close()

    # A bomb: those with 4 or fewer moves left go, the others stay.
    grid = [row() for _ in range(SIZE)]
    for r, c in ((0, 0), (0, 7), (7, 0)):
        cells = grid[r].split(",")
        cells[c] = "False-EmptyCell"
        grid[r] = ",".join(cells)
    s = start(flow, "Blast", record(grid=grid, bombs=[(0, 0, 1), (0, 7, 5), (7, 0, 6)]))
    s.send("drag 0 4 4")
    s.send("wait 2")
    after = rescue(s)
    expect(after["bombs"] == [{"rowId": 7, "columnId": 0, "remainCounter": 5}], f"bombs left: {after['bombs']}")
    expect(after["linesCompleted"] == 0, "lines were cleared though a shape fits")
    s.close()


def too_few_gems(flow):
    s = flow.session("Classic")
    s.send("set-pref currentBalance int 34")
    s.send(f"set-pref gameProgress_Classic string {json.dumps(record(grid=BLOCKED, tray=BLOCKED_TRAY))}")
    s.send("restart")
    s.send("wait 3")
    s.send("press BtnRescueWithGems")
    s.send("wait 0.5")
    d = s.dump("screenStack", "gems")
    expect(d["gems"] == 34 and d["screenStack"][-2:] == ["RescueGame", "Shop"], f"34 gems paid a rescue: {d}")
    expect(s.prefs()["currentBalance"] == 34, "the refused payment changed the stored balance")
    s.close()


def game_over_reward(flow, assets):
    for per_line, gems in ((1.0, 7), (0.5, 3)):
        env = None
        if per_line != 1.0:
            copy = os.path.join(flow.work, "assets-half")
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(assets, copy)
            with open(os.path.join(copy, "GamePlaySettings.json")) as f:
                settings = json.load(f)
            settings["rewardPerLineCompleted"] = per_line
            with open(os.path.join(copy, "GamePlaySettings.json"), "w") as f:
                json.dump(settings, f)
            env = {"TILVANE_ASSETS": copy}
        s = start(flow, "Classic", record(grid=BLOCKED, tray=BLOCKED_TRAY, lines=7, rescue=True), env=env)
        s.send("wait 2")
        expect(top(s) == "GameOver", "a rescued game was offered a second rescue")
        s.send("wait 1.2")
        expect(s.dump("gems")["gems"] == 240 + gems, f"7 lines at {per_line} a line paid {s.dump('gems')['gems'] - 240}")
        s.close()


def main():
    binary, assets, work = sys.argv[1:4]
    flow = Flow(binary, work)
    checks = [continue_classic, continue_timed, bomb_goes_off_when_predicted, rescue_reasons, too_few_gems,
              lambda f: game_over_reward(f, assets)]
    for check in checks:
        try:
            check(flow)
        except Failure as e:
            print(f"FAIL: {getattr(check, '__name__', 'check')}: {e}", file=sys.stderr)
            return 1
    print("game flow: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
