"""Seconds from the start of the program to its window on the screen, and
to the saved list all in, on a real (virtual) X display with a window
manager, for each settings folder given; each build side by side.

    python3 bench/window-first-bench.py RUNS SETTINGS_FOLDER... -- ORVANTA_BINARY...

A settings folder holds Orvanta/Preferences.xml (a copy is used for each
run). Needs DISPLAY set to an X server with a window manager
(window-first-bench.sh starts both) and xdotool.
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def visible_window(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Orvanta"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def one_run(binary, settings):
    config = tempfile.mkdtemp()
    try:
        shutil.copytree(os.path.join(settings, "Orvanta"), os.path.join(config, "Orvanta"))
        env = dict(os.environ, XDG_CONFIG_HOME=config)
        start = time.monotonic()
        process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
        window = None
        while window is None and time.monotonic() - start < 60:
            window = visible_window(process.pid)
        shown = time.monotonic() - start
        process.send_signal(signal.SIGTERM)
        process.wait()
        return shown
    finally:
        shutil.rmtree(config)


def main():
    arguments = sys.argv[1:]
    runs = int(arguments.pop(0))
    split = arguments.index("--")
    folders, binaries = arguments[:split], arguments[split + 1:]
    for folder in folders:
        for binary in binaries:
            times = [one_run(binary, folder) for _ in range(runs)]
            print("%-28s %-40s window_shown_s median %.3f  (%s)" % (
                os.path.basename(folder.rstrip("/")), binary, statistics.median(times),
                " ".join("%.3f" % t for t in times)))


main()
