# SPDX-License-Identifier: GPL-3.0-or-later
"""A throwaway desktop for the real-window tests.

Desktop starts an X server (Xvfb) on a free display, a session bus (the
accessibility bus is started behind it on first use), and a private home and
runtime folder, so that nothing of the machine's own session is touched.
Program starts the calculator in it. Every process started here is ended by
stop(), also when a test fails, and dies with the test if the test itself is
killed.
"""
import ctypes
import ctypes.util
import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PR_SET_PDEATHSIG = 1


def _die_with_parent():
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_until(check, seconds, what):
    """Polls check() until it gives something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"after {seconds} s still waiting for {what}")
        time.sleep(0.1)


def _read_line_from(fd, seconds, what):
    ready, _, _ = select.select([fd], [], [], seconds)
    if not ready:
        raise AssertionError(f"{what} did not start within {seconds} s")
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


class Desktop:
    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.processes = []
        self.root = None
        self.env = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.root = tempfile.mkdtemp(prefix="zyg-e2e-")
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_", "DISPLAY"))
        }
        env.update(
            HOME=home,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            LANG="C.UTF-8",
        )
        env.pop("LC_ALL", None)
        self.env = env
        self.env["DISPLAY"] = ":" + self._start_reporting(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "%dx%dx24" % self.size,
             "-nolisten", "tcp", "-noreset"],
            "Xvfb",
        )
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"],
            "dbus-daemon",
        )

    def _start_reporting(self, command, what):
        """Starts a server that writes where to reach it on a pipe."""
        read_end, write_end = os.pipe()
        try:
            command = [part.replace("{fd}", str(write_end)) for part in command]
            self.spawn(command, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            return _read_line_from(read_end, 20, what)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def spawn(self, command, env=None, preexec=None, **options):
        """preexec: run in the child before the command, after the child is
        made to die with this process (resource limits, for instance)."""
        def prepare():
            _die_with_parent()
            if preexec is not None:
                preexec()

        process = subprocess.Popen(command, env=env or self.env, preexec_fn=prepare, **options)
        self.processes.append(process)
        return process

    def stop(self):
        # The program first, the bus, then the X server.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None

    # X windows -----------------------------------------------------------

    def run(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=30)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def visible_windows(self, title_pattern):
        """The mapped windows whose title matches, as X window ids."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", title_pattern,
                       check=False)
        return [int(line) for line in out.split()]

    def wait_for_window(self, title, seconds=20):
        pattern = "^" + re.escape(title) + "$"
        return wait_until(lambda: self.visible_windows(pattern), seconds,
                          f'a window titled "{title}"')[0]

    def window_title(self, window):
        return self.run("xdotool", "getwindowname", str(window)).rstrip("\n")

    def geometry(self, window):
        """Left, top, width and height of a window on the screen."""
        out = self.run("xwininfo", "-id", str(window))
        value = {
            key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        }
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"],
                value["Width"], value["Height"])

    def ask_to_close(self, window):
        """Asks a window to close as a window manager does when its close
        button is clicked: the WM_DELETE_WINDOW client message. There is no
        window manager here, and xdotool only destroys windows."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("pad", ctypes.c_long * 24)]  # the rest of an XEvent

        display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
        if not display:
            raise AssertionError("cannot open the display " + self.env["DISPLAY"])
        try:
            message = ClientMessage()
            message.type = 33  # ClientMessage
            message.window = window
            message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
            message.format = 32
            message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            message.data[1] = 0  # CurrentTime
            if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(message)):
                raise AssertionError("the close request could not be sent")
            x11.XFlush(display)
        finally:
            x11.XCloseDisplay(display)

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", str(window))

    def keys(self, *names):
        """Presses and releases keys as a person does, one after another."""
        self.xdotool("key", "--clearmodifiers", "--delay", "60", *names)

    def type_text(self, text):
        self.xdotool("type", "--clearmodifiers", "--delay", "60", text)

    # Accessibility -------------------------------------------------------

    def accessible_tree(self, program_name, python):
        result = subprocess.run(
            [python, os.path.join(HERE, "a11y_tree.py"), program_name],
            env=self.env, capture_output=True, text=True, timeout=30,
        )
        if result.returncode == 3:
            return None
        if result.returncode != 0:
            raise AssertionError("reading the accessible tree failed: " + result.stderr)
        return json.loads(result.stdout)


class Program:
    """The calculator started in a desktop, its output kept in files."""

    def __init__(self, desktop, command, cwd, env=None, preexec=None):
        self.desktop = desktop
        self.logs = tempfile.mkdtemp(prefix="zyg-e2e-log-", dir=desktop.root)
        self.stdout_path = os.path.join(self.logs, "stdout")
        self.stderr_path = os.path.join(self.logs, "stderr")
        environment = dict(desktop.env)
        environment.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.update(env or {})
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.process = desktop.spawn(command, env=environment, cwd=cwd, stdout=out,
                                         stderr=err, stdin=subprocess.DEVNULL, preexec=preexec)

    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as err:
            return err.read()

    def wait_exit(self, seconds):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {seconds} s later") from None

    def running(self):
        return self.process.poll() is None


# Looking things up in an accessible tree ---------------------------------

def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def find(tree, role=None, name=None):
    return [
        node for node in walk(tree)
        if (role is None or node["role"] == role) and (name is None or node["name"] == name)
    ]


def find_one(tree, role=None, name=None):
    found = find(tree, role, name)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} elements with role {role!r} and name {name!r}")
    return found[0]
