#!/usr/bin/env python3
"""Runs the same random scripts under two builds of ozrun and reports every
script whose outcome differs (variables after the run, the error, the exit
code).  For changes that must keep every result: a faster run loop, a new
shape of line run in place.

    tools/compare_runs.py OLD_OZRUN NEW_OZRUN [FIRST_SEED] [COUNT]

The scripts mix what runs in place (numeric assignments with numbers and
variables, the remainder, block IF/ELSE, THEN statements and THEN GOTO, FOR
loops long enough to cross the loop's looks at events, array elements, GOSUB,
string joins and parts) with what changes their shape (declarations that
change a kind, NOSLEEP).  Scripts that differ are kept in the working folder
as compare_SEED.obx.

A NaN's sign is not compared: IEEE arithmetic leaves it unspecified when both
operands are NaN, and compilers order the operands of + and * as they like.
"""
import os
import random
import subprocess
import sys

NUMBERS = ["a", "b", "c", "d", "e"]


class Script:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.lines = []
        self.labels = 0
        self.counters = []

    def name(self):
        return self.r.choice(NUMBERS + ["i", "j"])

    def operand(self):
        if self.r.random() < 0.6:
            return self.name()
        return self.r.choice(["0", "1", "2", "3", "7", "10", "0.5", "2.5", "1000", "3000000000", "-1"])

    def right(self, op):
        # Mostly divisors that divide, so that most scripts run to their end.
        if op == "%" and self.r.random() < 0.9:
            return self.r.choice(["2", "3", "7", "10", "1000", "2.5"])
        return self.operand()

    def expr(self):
        k = self.r.random()
        ops = ["+", "-", "*", "/", "%"]
        if k < 0.2:
            return self.operand()
        o1 = self.r.choice(ops)
        if k < 0.7:
            return f"{self.name()} {o1} {self.right(o1)}"
        o2 = self.r.choice(ops)
        return f"{self.operand()} {o1} {self.right(o1)} {o2} {self.right(o2)}"

    def condition(self):
        return f"{self.name()} {self.r.choice(['=', '<>', '<', '>'])} {self.operand()}"

    def statement(self):
        r, out = self.r, self.lines
        k = r.random()
        if k < 0.35:
            out.append(f"{self.name()} = {self.expr()}")
        elif k < 0.45 and len(self.counters) < 2:
            counter = "i" if "i" not in self.counters else "j"
            self.counters.append(counter)
            out.append(f"FOR {counter} = {r.choice(['0', '1', '2'])} TO {r.choice(['3', '4', '6', '300', '700'])}")
            for _ in range(r.randint(1, 4)):
                self.statement()
            out.append(f"NEXT {counter}")
            self.counters.pop()
        elif k < 0.55:
            out.append(f"IF {self.condition()}")
            for _ in range(r.randint(0, 3)):
                self.statement()
            if r.random() < 0.6:
                out.append("ELSE")
                for _ in range(r.randint(0, 3)):
                    self.statement()
            out.append("ENDIF")
        elif k < 0.62:
            out.append(f"IF {self.condition()} THEN {self.name()} = {self.expr()}")
        elif k < 0.67:
            self.labels += 1
            out.append(f"IF {self.condition()} THEN GOTO l{self.labels}")
            for _ in range(r.randint(0, 2)):
                out.append(f"{self.name()} = {self.expr()}")
            out.append(f"LABEL l{self.labels}")
        elif k < 0.75:
            out.append(f"SETNUMDIM arr.{r.choice(['i', 'j', 'a', 'b', '3', '0', '12'])} = {self.name()}")
        elif k < 0.82:
            out.append(f"GETNUMDIM {self.name()} = arr.{r.choice(['i', 'j', 'a', 'b', '3', '0', '12'])}")
        elif k < 0.86:
            out.append(f"GOSUB s{r.randint(1, 2)}")
        elif k < 0.89:
            out.append(r.choice(['s$ = s$ + t$', 't$ = LEFT$ s$ 3', 'u$ = MID$ s$ 2 4', 'u$ = RIGHT$ t$ 2',
                                 's$ = u$ + "x"']))
        elif k < 0.91:
            out.append(r.choice(["DEFSTR " + self.name(), "DEFNUM " + self.name(), "NOSLEEP 1", "NOSLEEP 0"]))
        else:
            out.append(f"{self.name()} = SQR(ABS({self.expr()})) + SIN({self.name()})")

    def text(self):
        self.lines += ["DEFNUM a b c d e i j", "DEFNUM arr[10]", "DEFSTR s$ t$ u$", 's$ = "hello"', 't$ = "wor"',
                       "a = 3", "b = 7"]
        for _ in range(self.r.randint(5, 25)):
            self.statement()
        self.lines.append("ENDSUB")
        for n in (1, 2):
            self.lines.append(f"SUB s{n}")
            for _ in range(self.r.randint(1, 3)):
                self.lines.append(f"{self.name()} = {self.expr()}")
            self.lines.append("RETURN")
        return "\n".join(self.lines) + "\n"


def outcome(ozrun, path):
    try:
        p = subprocess.run([ozrun, "--headless", "--dump-vars", path], capture_output=True, text=True, timeout=20)
    except subprocess.TimeoutExpired:
        return "(still running after 20 s)"
    return f"{p.stdout}{p.stderr}exit {p.returncode}".replace("-nan", "nan")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 500
    differ = 0
    for seed in range(first, first + count):
        path = f"compare_{seed}.obx"
        with open(path, "w") as f:
            f.write(Script(seed).text())
        a, b = outcome(old, path), outcome(new, path)
        if a == b:
            os.remove(path)
            continue
        differ += 1
        print(f"{path}:\n--- {old}\n{a}\n--- {new}\n{b}\n")
    print(f"{count} scripts, {differ} differ")
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
