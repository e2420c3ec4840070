"""Seconds from a close request to the end of the process, as a desktop user
closes the window: on a virtual X display with a window manager, by Alt+F4,
by Ctrl+Q and by SIGTERM, with a one-row workspace; and once more after the
user copied a row while a clipboard manager runs, one that takes the text at
once and one that never answers.

    python3 bench/close-box-bench.py ORVANTA_BINARY

Needs DISPLAY set to an X server with a window manager (close-box-bench.sh
starts both), xdotool, and libX11 for the stand-in clipboard manager.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ONE_ROW = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xmldict PUBLIC "-//Tessarine//DTD XMLDICT 1.1//EN" "http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd">
<xmldict version="1.1">
\t<key>nContents</key>
\t<integer>1</integer>
\t<key>Contents.RA.0</key>
\t<string>12 30.0</string>
\t<key>Contents.Dec.0</key>
\t<string>+45 00.0</string>
</xmldict>
"""


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout.split()


def close_to_exit(binary, how, copy_first=False, settings=True):
    config = tempfile.mkdtemp()
    try:
        if settings:
            os.makedirs(os.path.join(config, "Orvanta"))
            with open(os.path.join(config, "Orvanta", "Preferences.xml"), "w") as out:
                out.write(ONE_ROW)
        env = dict(os.environ, XDG_CONFIG_HOME=config, LANG="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        windows = []
        while not windows and time.monotonic() < deadline:
            windows = xdotool("search", "--onlyvisible", "--pid", str(process.pid))
            time.sleep(0.05)
        if not windows:
            process.kill()
            return "no window"
        time.sleep(1.0)
        xdotool("windowactivate", "--sync", windows[-1])
        if copy_first:
            xdotool("key", "--window", windows[-1], "ctrl+a", "ctrl+c")
            time.sleep(0.5)
        start = time.monotonic()
        if how == "term":
            process.send_signal(signal.SIGTERM)
        else:
            xdotool("key", {"alt_f4": "alt+F4", "ctrl_q": "ctrl+q"}[how])
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            return "did not end"
        return "%.3f" % (time.monotonic() - start)
    finally:
        shutil.rmtree(config)


class ClipboardManager:
    """Owns CLIPBOARD_MANAGER as a desktop's clipboard manager does. Answering,
    it refuses each request at once; silent, it never answers."""

    def __init__(self, answering):
        self.answering = answering

    def __enter__(self):
        self.process = subprocess.Popen([sys.executable, __file__, "--manager", "1" if self.answering else "0"],
                                        stdout=subprocess.PIPE)
        self.process.stdout.readline()  # it owns the selection now
        return self

    def __exit__(self, *exception):
        self.process.terminate()
        self.process.wait()


def run_manager(answering):
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]

    class Request(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong), ("requestor", ctypes.c_ulong),
                    ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                    ("time", ctypes.c_ulong)]

    class Notify(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                    ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]

    selection_request, selection_notify = 30, 31
    display = x.XOpenDisplay(None)
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(display, x.XInternAtom(display, b"CLIPBOARD_MANAGER", 0), window, 0)
    x.XFlush(display)
    print("owning", flush=True)
    event = ctypes.create_string_buffer(192)
    while True:
        x.XNextEvent(display, event)
        request = Request.from_buffer(event)
        if request.type == selection_request and answering:
            notify = Notify(selection_notify, 0, 1, display, request.requestor, request.selection, request.target,
                            0, request.time)
            x.XSendEvent(display, request.requestor, 0, 0, ctypes.byref(notify))
            x.XFlush(display)


def main():
    if sys.argv[1] == "--manager":
        return run_manager(sys.argv[2] == "1")
    binary = sys.argv[1]
    print("close_alt_f4_s", close_to_exit(binary, "alt_f4"))
    print("close_alt_f4_fresh_settings_s", close_to_exit(binary, "alt_f4", settings=False))
    print("close_ctrl_q_s", close_to_exit(binary, "ctrl_q"))
    print("close_sigterm_s", close_to_exit(binary, "term"))
    print("close_after_copy_no_manager_s", close_to_exit(binary, "alt_f4", copy_first=True))
    with ClipboardManager(answering=True):
        print("close_after_copy_answering_manager_s", close_to_exit(binary, "alt_f4", copy_first=True))
    with ClipboardManager(answering=False):
        print("close_after_copy_silent_manager_s", close_to_exit(binary, "alt_f4", copy_first=True))


if __name__ == "__main__":
    main()
