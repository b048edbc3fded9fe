"""One headless session of the real executable, spoken to line by line, for the scenario drivers."""
import json
import os
import subprocess


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Session:
    """`tilvane --headless --data-dir DATA --script -` with the given options; `env` adds variables."""

    def __init__(self, binary, data_dir, *options, env=None):
        self.proc = subprocess.Popen(
            [binary, "--headless", "--data-dir", data_dir, *options, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1,
            env={**os.environ, **(env or {})})

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def answer(self, line):
        self.send(line)
        reply = self.proc.stdout.readline()
        if not reply:
            raise Failure(f"no answer to '{line}': {self.proc.stderr.read()}")
        data = json.loads(reply)
        expect("error" not in data, f"'{line}' failed: {data.get('error')}")
        return data

    def dump(self, *fields):
        return self.answer(" ".join(("dump",) + fields))

    def close_ad(self):
        """Closes a full-screen ad on top, as a player does once its countdown has run."""
        for _ in range(30):
            if self.dump("screenStack")["screenStack"][-1:] != ["HouseAd"]:
                return
            if self.answer("inspect BtnCloseHouseAd").get("activeInHierarchy"):
                self.send("press BtnCloseHouseAd")
            self.send("wait 0.5")
        raise Failure("the full-screen ad does not close")

    def prefs(self):
        return self.answer("prefs")["prefs"]

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        code = self.proc.wait(timeout=60)
        if code != 0:
            raise Failure(f"the session ended with {code}: {self.proc.stderr.read()}")
