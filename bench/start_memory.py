#!/usr/bin/python3
"""Resident memory at the ready screen and time to the first frame: the
built keelbook-orrin against a minimal Qt Widgets window, in one run.

    bench/start_memory.py [build folder] [runs]

Run it under an X server (xvfb-run -a -s "-screen 0 1920x1080x24" ...) or
with QT_QPA_PLATFORM=offscreen. Each program gets a home folder of its own
(the application's documents folder and settings in it), is started once
unmeasured (a first run creates the box files) and then `runs` times (5 by
default), the two programs alternately. The time to the first
frame runs from just before the program is started to its first painted
window; the memory is VmRSS once the ready screen has painted (the home
screen for the application, the window for the peer). Medians are printed,
with the application's ratio to the peer; the goal is at most 1.5 for both.
"""
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


RSS_FIELDS = ("VmRSS", "RssAnon", "RssFile", "RssShmem")


def rss_kib(pid):
    """VmRSS and its parts (anonymous, file-backed, shared memory), in KiB."""
    found = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key = line.split(":", 1)[0]
            if key in RSS_FIELDS:
                found[key] = int(line.split()[1])
    return tuple(found.get(k, 0) for k in RSS_FIELDS)


def start_once(program, home, timeout=30.0):
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, 0o700, exist_ok=True)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), ORRIN_STARTUP_PROBE="1")
    started = time.monotonic_ns()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    first_frame = ready = None
    buffered = b""
    deadline = time.monotonic() + timeout
    try:
        while ready is None and time.monotonic() < deadline:
            r, _, _ = select.select([proc.stderr], [], [], 0.2)
            if not r:
                if proc.poll() is not None:
                    break
                continue
            chunk = os.read(proc.stderr.fileno(), 4096)
            if not chunk:
                break
            buffered += chunk
            while b"\n" in buffered:
                line, buffered = buffered.split(b"\n", 1)
                parts = line.decode(errors="replace").split()
                if len(parts) == 2 and parts[0] == "first-frame":
                    first_frame = (int(parts[1]) - started) / 1e6
                elif len(parts) == 2 and parts[0] == "home-frame":
                    ready = rss_kib(proc.pid)
    finally:
        proc.kill()
        proc.wait()
    if first_frame is None or ready is None:
        raise SystemExit(f"{program} did not report its first frame and ready screen within {timeout} s")
    return (first_frame,) + tuple(v / 1024.0 for v in ready)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    programs = {"keelbook-orrin": os.path.join(build, "keelbook-orrin"),
                "minimal window": os.path.join(build, "bench", "minimal_window")}
    results = {name: [] for name in programs}
    homes = {name: tempfile.mkdtemp(prefix="orrin-start-") for name in programs}
    try:
        for name, path in programs.items():
            start_once(path, homes[name])
        for _ in range(runs):
            for name, path in programs.items():
                results[name].append(start_once(path, homes[name]))
    finally:
        for home in homes.values():
            shutil.rmtree(home, ignore_errors=True)
    medians = {name: tuple(statistics.median(sample[i] for sample in r) for i in range(1 + len(RSS_FIELDS)))
               for name, r in results.items()}
    platform = os.environ.get("QT_QPA_PLATFORM") or ("xcb" if os.environ.get("DISPLAY") else "?")
    print(f"platform {platform}, {runs} starts each, medians (MB of resident memory)")
    print(f"{'program':<16}{'first frame ms':>16}" + "".join(f"{k:>10}" for k in RSS_FIELDS))
    for name, values in medians.items():
        print(f"{name:<16}{values[0]:>16.1f}" + "".join(f"{v:>10.1f}" for v in values[1:]))
    app, peer = medians["keelbook-orrin"], medians["minimal window"]
    print(f"{'ratio':<16}" + f"{app[0] / peer[0]:>16.2f}" + f"{app[1] / peer[1]:>10.2f}")


if __name__ == "__main__":
    main()
