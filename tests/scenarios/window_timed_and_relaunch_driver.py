#!/usr/bin/env python3
"""A Timed game to the end of its clock and a Blast game kept across a closed window, played with the mouse in
the real window. The Timed game continues a saved one with a few seconds left: a shape is dragged in, the clock
runs out, the rescue is paid with gems (the clock gets 15 s), the clock runs out again and the game-over window
leads home. Then a Blast game: two shapes are dragged in, the window is closed as a window manager closes it
(the close request), and the game opened again on the same data brings the same board, tray and score back.

usage: window_timed_and_relaunch_driver.py TILVANE DATA_DIR SHOTS_DIR
"""
import ctypes
import ctypes.util
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from session import Failure, expect  # noqa: E402
from window_whole_games_driver import Window, fitting_moves, reach_home, top, uncover_game_over  # noqa: E402

SKIP = 77


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


def ask_to_close(window_id):
    """What a window manager sends when the player clicks the window's close box: WM_DELETE_WINDOW."""
    name = ctypes.util.find_library("X11")
    if not name:
        sys.exit(SKIP)
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    expect(display, "cannot open the display to close the window")
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window_id)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(window_id), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def drop_a_shape(window):
    """Drags a shape that fits onto the board with the mouse and checks that it landed."""
    before = window.wait_for("the game to take a shape",
                             lambda s: top(s) == "GamePlay" and s["inputOpen"] and fitting_moves(s))
    slot, row, column, spots = fitting_moves(before)[0]
    aim = window.answer(f"aim {slot} {row} {column}")
    window.drag(aim["press"], aim["release"])
    after = window.wait_for("the drop to land", lambda s: s["score"] > before["score"])
    time.sleep(0.8)  # the tray refills
    return after


def timed_game(window):
    window.click("BtnTimed")
    state = window.wait_for("the saved Timed game", lambda s: top(s) == "GamePlay" and s["mode"] == "Timed")
    expect(state["score"] == 100 and 0 < state["timer"] <= 8, f"the saved game comes back: {state}")
    time.sleep(1)  # the shapes slide into the tray
    drop_a_shape(window)
    state = window.wait_for("the rescue offer when the clock runs out", lambda s: top(s) == "RescueGame", 20)
    expect(state["timer"] == 0, f"the clock ran out: {state}")
    window.shot("timed-rescue.png")
    gems = state["gems"]
    window.click("BtnRescueWithGems")
    state = window.wait_for("the paid rescue", lambda s: top(s) == "GamePlay" and s["rescueDone"])
    expect(state["gems"] == gems - 35 and 10 <= state["timer"] <= 15, f"35 gems bought 15 s: {state}")
    state = window.wait_for("the game's end when the clock runs out again", lambda s: "GameOver" in s["screenStack"],
                            25)
    expect("RescueGame" not in state["screenStack"], f"one rescue a game: {state}")
    uncover_game_over(window)
    expect(top(window.dump("screenStack")) == "GameOver", "the game-over window stays covered")
    time.sleep(1.5)
    window.shot("timed-over.png")
    reason = window.answer("inspect txtGameOveTitle")["text"]
    expect(reason == "Time’s up!", f"the game-over window names the clock: {reason}")
    window.click("BtnGameOverHome")
    state = window.wait_for("the home screen", lambda s: top(s) == "HomeScreen")
    expect("gameProgress_Timed" not in window.answer("prefs")["prefs"], "an ended game is not kept")


def kept(state):
    return {k: state[k] for k in ("gridData", "bombs", "score", "linesCompleted")} | {
        "tray": [s and (s["shapeName"], s["shapeRotation"]) for s in state["tray"]]}


def main():
    binary, data_dir, shots = sys.argv[1:4]
    window = Window(binary, data_dir, "540x960", shots)
    try:
        reach_home(window)
        timed_game(window)

        window.click("BtnBlast")
        window.wait_for("a Blast game", lambda s: top(s) == "GamePlay" and s["mode"] == "Blast")
        time.sleep(1)
        drop_a_shape(window)
        before = kept(drop_a_shape(window))
        window.shot("blast-before-close.png")
        ask_to_close(window.id)
        code = window.proc.wait(timeout=30)
        expect(code == 0, f"the closed window ended with {code}: {window.proc.stderr.read()}")

        window = Window(binary, data_dir, "540x960", shots)
        reach_home(window)
        window.click("BtnBlast")
        state = window.wait_for("the Blast game again", lambda s: top(s) == "GamePlay" and s["mode"] == "Blast")
        time.sleep(1)
        window.shot("blast-reopened.png")
        expect(kept(state) == before, f"the closed game comes back as it was: {json.dumps(before)} became "
                                      f"{json.dumps(kept(state))}")
        window.close()
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        window.proc.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
