"""Drags Classic shapes with their first cell in the gap between two cells and checks that the preview and the
drop take the nearer cell. Usage: drop_between_columns_driver.py TILVANE DATA_DIR"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
from session import Failure, Session, expect  # noqa: E402

N = 8


def row_text(free):
    return ",".join("True-EmptyCell" if c in free else "False-Blue" for c in range(N))


def empty_row():
    return row_text(range(N))


def saved_game():
    grid = [empty_row() for _ in range(N)]
    grid[7] = row_text({3, 4})  # a two-long bar completes it on columns 3 and 4 only
    grid[2] = row_text({4, 5})  # ... and this one on columns 4 and 5 only
    shapes = [{"isAdvanceShape": False, "shapeName": "Bar2H", "shapeRotation": 0.0}] * 3
    return {"gridData": grid, "currentShapesInfo": shapes, "allBombInfo": [], "score": 0,
            "totalLinesCompleted": 0, "rescueDone": False, "remainingTimer": 0, "totalShapesPlaced": 0}


def centre(session, row, column):
    rect = session.answer(f"inspect block-{row}{column}")["rect"]
    return rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2


def drop_off_centre(session, slot, row, column, dx, dy, lit_row):
    """Holds the shape of `slot` with its first cell (dx, dy) pitches from cell (row, column), checks the
    line preview, lets go and returns the board."""
    x0, y0 = centre(session, 0, 0)
    x1, _ = centre(session, 0, 1)
    pitch = x1 - x0
    px, py = session.answer(f"drag {slot} {row} {column} hold")["pointer"]
    x, y = px + dx * pitch, py + dy * pitch
    session.send(f"move {x} {y}")
    session.send("frames 2")
    lit = session.dump("highlightingRows")["highlightingRows"]
    expect(lit == ([lit_row] if lit_row is not None else []),
           f"held {dx}, {dy} pitches off cell ({row}, {column}), the lit rows are {lit}")
    session.send(f"up {x} {y}")
    session.send("wait 1")
    return session.dump("gridData", "tray", "linesCompleted")


def filled(grid_row):
    return [c for c, cell in enumerate(grid_row.split(",")) if cell.startswith("False")]


def main():
    binary, data = sys.argv[1:3]
    s = Session(binary, data, "--seed", "1", "--mode", "Classic")
    s.send("set-pref gameProgress_Classic string " + json.dumps(json.dumps(saved_game())))
    s.send("restart")
    s.send("wait 1")
    # In the gap right of column 3, nearer to it: columns 3 and 4, and row 7 is complete.
    state = drop_off_centre(s, 0, 7, 3, 0.48, 0, 7)
    expect(state["linesCompleted"] == 1 and state["tray"][0] is None,
           f"the bar did not land on columns 3 and 4 of row 7: {state}")
    expect(filled(state["gridData"][7]) == [], f"row 7 did not clear: {state['gridData'][7]}")
    # The same gap, nearer to column 4: columns 4 and 5, and row 2 is complete.
    state = drop_off_centre(s, 1, 2, 3, 0.52, 0, 2)
    expect(state["linesCompleted"] == 2 and state["tray"][1] is None,
           f"the bar did not land on columns 4 and 5 of row 2: {state}")
    # In the gap under row 4, nearer to it: the bar lies on row 4, columns 1 and 2.
    state = drop_off_centre(s, 2, 4, 1, 0, 0.48, None)
    expect(filled(state["gridData"][4]) == [1, 2], f"the bar did not land on row 4: {state['gridData']}")
    expect(all(filled(state["gridData"][r]) == [] for r in range(N) if r != 4), f"{state['gridData']}")
    s.close()


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
