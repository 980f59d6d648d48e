#!/usr/bin/env python3
"""Runs mutated copies of small class files as main classes and checks that
kiv always ends with an exit status of its own: never a signal, and never an
idle hang (a run that is still going at the time limit must be using the CPU,
as a loop the mutation made would: one of its threads is running or waiting
for a processor, or it gains CPU time while watched, however busy the machine).

    run_mutants.py KIV CLASSES_DIR COUNT SEED
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

kiv, classes, count, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
LIMIT = 4.0
rng = random.Random(seed)
mains = sorted(f[:-6] for f in os.listdir(classes) if f.endswith(".class") and "$" not in f)
originals = {name: open(os.path.join(classes, name + ".class"), "rb").read() for name in mains}
INTERESTING = [0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x10, 0xB4, 0xB5, 0xB6, 0xBF, 0xA7, 0xA8, 0xA9, 0x2A, 0x57]


def mutate(data):
    data = bytearray(data)
    if rng.random() < 0.25:
        data[6:8] = b"\x00\x31"   # an old class file: types are inferred, stack maps ignored
    for _ in range(rng.randint(1, 4)):
        start = 10 if rng.random() < 0.5 else len(data) // 2
        at = rng.randrange(start, len(data))
        kind = rng.random()
        if kind < 0.4:
            data[at] = rng.choice(INTERESTING)
        elif kind < 0.7:
            data[at] ^= 1 << rng.randrange(8)
        else:
            data[at] = rng.randrange(256)
    return bytes(data)


def cpu_ticks(pid):
    """CPU time (user + system, in clock ticks) of the process's threads."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
    except OSError:
        return 0


def some_thread_runs(pid):
    """True when a thread of the process is running or ready to run."""
    try:
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/stat" % (pid, task)) as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "R":
                    return True
    except OSError:
        pass
    return False


def is_busy(pid):
    """A run still going at the limit is busy, not hung, when it keeps
    working: a thread is runnable at one of a few looks, or its CPU time grows
    over the second it is watched. On a loaded machine a busy loop may get
    little CPU, so the share of the wall time it got says nothing."""
    before = cpu_ticks(pid)
    for _ in range(10):
        if some_thread_runs(pid):
            return True
        time.sleep(0.1)
    return cpu_ticks(pid) > before


signals = hangs = loops = 0
statuses = {}
work = tempfile.mkdtemp()
try:
    for f in os.listdir(classes):
        shutil.copy(os.path.join(classes, f), work)
    for n in range(count):
        name = mains[n % len(mains)]
        mutant = mutate(originals[name])
        path = os.path.join(work, name + ".class")
        with open(path, "wb") as out:
            out.write(mutant)
        started = time.monotonic()
        proc = subprocess.Popen([kiv, "-cp", work, name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                stdin=subprocess.DEVNULL, start_new_session=True)
        status = None
        while time.monotonic() - started < LIMIT:
            pid, raw, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                status = raw
                break
            time.sleep(0.01)
        keep = os.path.join(work, "..", "kiv-mutant-%d-%s.class" % (n, name))
        if status is None:
            busy = is_busy(proc.pid)
            os.killpg(proc.pid, signal.SIGKILL)
            os.wait4(proc.pid, 0)
            if not busy:
                hangs += 1
                shutil.copy(path, keep)
                print("idle hang: mutant %d of %s (kept as %s)" % (n, name, keep))
            else:
                loops += 1
            continue
        if os.WIFSIGNALED(status):
            signals += 1
            shutil.copy(path, keep)
            print("signal %d: mutant %d of %s (kept as %s)" % (os.WTERMSIG(status), n, name, keep))
        else:
            code = os.WEXITSTATUS(status)
            statuses[code] = statuses.get(code, 0) + 1
        # The original goes back for the other classes' runs.
        with open(path, "wb") as out:
            out.write(originals[name])
finally:
    shutil.rmtree(work, ignore_errors=True)
print("mutants: %d, exit statuses %s, busy loops stopped %d, signals %d, idle hangs %d"
      % (count, dict(sorted(statuses.items())), loops, signals, hangs))
sys.exit(1 if signals or hangs else 0)
