#!/usr/bin/env python3
"""Plays one Classic game from start to game over through `tilvane --headless --script -`, choosing every drag
from the last dump, and checks after each move that the board, the score and the tray are what the rules
predict from the dump before it: the shape's cells filled with its colour, full rows and columns emptied,
points = blocks x 20 + lines x (100 + (lines - 1) x 50), a refill only when the tray ran empty, shapes that fit
nowhere dimmed, and input closed once no shape fits.

usage: classic_game_driver.py TILVANE ASSETS_DIR DATA_DIR SEED
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from session import Failure, Session, expect  # noqa: E402

BLOCK_SCORE, LINE_SCORE, MULTI_LINE = 20, 100, 50
EMPTY = "True-EmptyCell"


class Game(Session):
    """A Classic session with `seed` (the kill test's driver builds on it)."""

    def __init__(self, binary, data_dir, seed):
        super().__init__(binary, data_dir, "--seed", str(seed), "--mode", "Classic")


def load_shapes(assets):
    """Template grids by name, and the colour tag each standard shape is drawn with."""
    with open(f"{assets}/BlockShapes.json") as f:
        grids = {s["id"]: s["rows"] for s in json.load(f)["shapes"]}
    with open(f"{assets}/GamePlaySettings.json") as f:
        tags = {e["blockShape"]: e["blockSpriteTag"] for e in json.load(f)["standardBlockShapesInfo"]}
    return grids, tags


def footprint(rows, degrees):
    """Cells of a template turned counter-clockwise on screen by `degrees`, as (row, column) steps on the board
    from its first cell (row-major), computed by turning the screen vectors between the cells."""
    cells = [(r, c) for r, line in enumerate(rows) for c, mark in enumerate(line) if mark == "X"]
    r0, c0 = cells[0]
    angle = math.radians(degrees)
    out = []
    for r, c in cells:
        x, y = c - c0, -(r - r0)  # screen vector, y up
        xr = x * math.cos(angle) - y * math.sin(angle)
        yr = x * math.sin(angle) + y * math.cos(angle)
        out.append((round(-yr), round(xr)))
    return out


def grid_of(dump):
    return [row.split(",") for row in dump["gridData"]]


def fits(grid, cells, row, column):
    n = len(grid)
    for dr, dc in cells:
        r, c = row + dr, column + dc
        if not (0 <= r < n and 0 <= c < n) or not grid[r][c].startswith("True"):
            return False
    return True


def placements(grid, cells):
    n = len(grid)
    return [(r, c) for r in range(n) for c in range(n) if fits(grid, cells, r, c)]


def place(grid, cells, row, column, tag):
    """The board after the drop, and the rows and the columns it cleared."""
    after = [list(line) for line in grid]
    for dr, dc in cells:
        after[row + dr][column + dc] = f"False-{tag}"
    n = len(after)
    full_rows = [r for r in range(n) if all(cell.startswith("False") for cell in after[r])]
    full_columns = [c for c in range(n) if all(after[r][c].startswith("False") for r in range(n))]
    for r in full_rows:
        after[r] = [EMPTY] * n
    for c in full_columns:
        for r in range(n):
            after[r][c] = EMPTY
    return after, full_rows, full_columns


def choose(grid, tray):
    """The move clearing most lines; among equals the first slot, row and column."""
    best = None
    for slot, shape in enumerate(tray):
        if shape is None:
            continue
        for row, column in placements(grid, shape["cells"]):
            _, rows, columns = place(grid, shape["cells"], row, column, "X")
            lines = len(rows) + len(columns)
            if best is None or lines > best[0]:
                best = (lines, slot, row, column)
    return best


def check_tray(dump, grids):
    for slot, shape in enumerate(dump["tray"]):
        if shape is None:
            continue
        expect(shape["shapeRotation"] in (0, 90, 180, 270), f"slot {slot} turned {shape['shapeRotation']} degrees")
        expected = footprint(grids[shape["shapeName"]], shape["shapeRotation"])
        expect([tuple(c) for c in shape["cells"]] == expected,
               f"slot {slot}: {shape['shapeName']} at {shape['shapeRotation']} should cover {expected}, "
               f"dump says {shape['cells']}")
        shape["cells"] = expected


def check_dimming(dump):
    grid = grid_of(dump)
    for slot, shape in enumerate(dump["tray"]):
        if shape is None:
            continue
        want = 1.0 if placements(grid, shape["cells"]) else 0.5
        expect(shape["opacity"] == want, f"slot {slot} ({shape['shapeName']}) has opacity {shape['opacity']}, "
                                         f"expected {want}")


def play(binary, assets, data_dir, seed):
    grids, tags = load_shapes(assets)
    game = Game(binary, data_dir, seed)
    game.send("wait 1")  # the first shapes slide in
    before = game.dump()
    expect(before["mode"] == "Classic" and before["boardSize"] == 8, f"not a Classic 8 x 8 game: {before['mode']}")
    expect(all(cell == EMPTY for row in grid_of(before) for cell in row), "the board does not start empty")
    expect(before["score"] == 0 and before["inputOpen"], "the game does not start at 0 with input open")
    check_tray(before, grids)
    moves = 0
    while True:
        move = choose(grid_of(before), before["tray"])
        if move is None:
            break
        lines, slot, row, column = move
        shape = before["tray"][slot]
        predicted, rows, columns = place(grid_of(before), shape["cells"], row, column, tags[shape["shapeName"]])
        points = len(shape["cells"]) * BLOCK_SCORE + lines * (LINE_SCORE + (lines - 1) * MULTI_LINE)

        game.send(f"drag {slot} {row} {column}")
        after = game.dump()
        moves += 1
        where = f"move {moves} ({shape['shapeName']} from slot {slot} to {row},{column})"
        expect(grid_of(after) == predicted, f"{where}: the board is\n{after['gridData']}\nexpected\n"
                                            f"{[','.join(r) for r in predicted]}")
        expect(after["score"] == before["score"] + points,
               f"{where}: score {after['score']}, expected {before['score']} + {points}")
        expect(after["linesCompleted"] == before["linesCompleted"] + lines,
               f"{where}: {after['linesCompleted']} lines, expected {before['linesCompleted']} + {lines}")
        expect(sorted(after["highlightingRows"]) == rows and sorted(after["highlightingColumns"]) == columns,
               f"{where}: highlighted rows {after['highlightingRows']} and columns {after['highlightingColumns']}, "
               f"expected the cleared {rows} and {columns}")
        remaining = [s for i, s in enumerate(before["tray"]) if i != slot]
        if all(s is None for s in remaining):
            expect(all(s is not None for s in after["tray"]), f"{where}: the empty tray was not refilled")
        else:
            expect(after["tray"][slot] is None, f"{where}: slot {slot} was refilled before the tray ran empty")
            for i, s in enumerate(before["tray"]):
                if i != slot:
                    expect((s is None) == (after["tray"][i] is None) and
                           (s is None or s["shapeName"] == after["tray"][i]["shapeName"]),
                           f"{where}: slot {i} changed")
        sounds = [played["name"] for played in after["sounds"]]
        expect("shape_place" in sounds, f"{where}: no place sound in {sounds}")
        check_tray(after, grids)
        check_dimming(after)
        before = after

    # No shape fits: input closes as the ending begins, its message runs its time, then the rescue is offered.
    expect(not before["inputOpen"], "input still open after the ending began")
    expect(all(s is None or s["opacity"] == 0.5 for s in before["tray"]), "a shape that fits nowhere is not dimmed")
    game.send("wait 2")
    offer = game.dump()
    expect(offer["screenStack"][-1:] == ["RescueGame"], f"no rescue offer after the ending: {offer['screenStack']}")
    expect(offer["inputOpen"], "the rescue offer takes no touch")
    expect("BtnRescueWithGems" in offer["buttons"] and "PauseButton" not in offer["buttons"],
           f"the offer does not cover the game: {offer['buttons']}")
    expect(offer["gridData"] == before["gridData"] and offer["score"] == before["score"],
           "the final board or score changed after the game ended")
    # Declined, the game is over: a house ad comes over the game-over window and can be closed after its
    # countdown; the board stays under the window, which pays a gem a line.
    game.send("press BtnNoThanks")
    game.send("wait 1")
    ad = game.dump()
    expect(ad["screenStack"][-2:] == ["GameOver", "HouseAd"] and ad["ad"]["showing"] == "houseAd",
           f"no house ad over the game-over window: {ad['screenStack']}")
    expect("BtnCloseHouseAd" not in ad["buttons"], "the house ad can be closed before its countdown")
    game.send("wait 5")
    game.send("press BtnCloseHouseAd")
    game.send("wait 0.5")
    final = game.dump()
    expect(final["screenStack"][-1:] == ["GameOver"], f"no game-over window: {final['screenStack']}")
    expect(final["gridData"] == before["gridData"] and final["score"] == before["score"],
           "the final board or score changed after the game ended")
    expect(final["gems"] == offer["gems"] + final["linesCompleted"],
           f"{final['linesCompleted']} lines paid {final['gems'] - offer['gems']} gems")
    expect(final["bestScore"] == max(final["score"], offer["bestScore"]), "the best score is not kept")
    game.close()
    return moves, final["score"], final["linesCompleted"]


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    binary, assets, data_dir, seed = sys.argv[1:]
    try:
        moves, score, lines = play(binary, assets, data_dir, int(seed))
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    expect_min = 3
    if moves < expect_min:
        print(f"FAIL: the game ended after {moves} moves", file=sys.stderr)
        return 1
    print(f"classic game: ok ({moves} moves, {lines} lines, score {score})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
