"""The installed quorin under a test's hands: started with a scratch home, driven with real X
input events (xdotool), watched through the program's test probe (see src/probe/test_probe.h)
and through the pixels the X server shows (xwd). Standard library only."""

import ctypes
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import zlib

TIMEOUT = 60.0
TITLE = "QUORIN（VARNEK探索升级版）"


class JourneyFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def until(condition, what, timeout=TIMEOUT, interval=0.1):
    """Waits until condition() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise JourneyFailed("timed out waiting for " + what)
        time.sleep(interval)


def centre(rect):
    return rect["x"] + rect["w"] // 2, rect["y"] + rect["h"] // 2


# ---- the bundled data, read as the program reads it ---------------------------------------

class WordTable:
    """CiBiao.DAT: 8-byte records, head character and code, next character and code (GBK)."""

    def __init__(self, root):
        with open(os.path.join(root, "CiBiao.DAT"), "rb") as f:
            data = f.read()
        self.records = [data[i:i + 8] for i in range(0, len(data) - 7, 8)]
        self.heads = [r[0:4] for r in self.records]
        self.first_of_head = {}
        for i, head in enumerate(self.heads):
            self.first_of_head.setdefault(head, i)

    def word(self, i):
        r = self.records[i]
        return (r[0:2] + r[4:6]).decode("gbk")

    def head_char(self, i):
        return self.records[i][0:2].decode("gbk")

    def next_key(self, i):
        return self.records[i][4:8]

    def answer_letter(self, i):
        """The letter that completes word i: the first byte of its second character's code."""
        code = self.records[i][6]
        return chr(code) if code else "o"

    def shown_as(self, i):
        """The first entry with entry i's head (character and code). The exercises look a
        word's second character up by its head, so every entry sharing that head is shown and
        answered as this one."""
        return self.first_of_head[self.heads[i]]

    def entries_beginning_with(self, character):
        return [i for i in range(len(self.records)) if self.head_char(i) == character]

    def index_of_key(self, key):
        return self.first_of_head.get(key)


# ---- pictures of the screen ---------------------------------------------------------------

class Picture:
    """An RGB picture of part of the screen, taken with xwd."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows  # rows: bytes, RGB

    @staticmethod
    def grab(rect):
        data = subprocess.run(["xwd", "-root", "-silent"], check=True,
                              capture_output=True).stdout
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        ncolors = fields[19]
        step = bits_per_pixel // 8
        check(step in (3, 4), "an unknown pixel layout: %r" % (fields,))
        start = header_size + 12 * ncolors
        x0, y0 = max(rect["x"], 0), max(rect["y"], 0)
        x1, y1 = min(rect["x"] + rect["w"], width), min(rect["y"] + rect["h"], height)
        rows = []
        for y in range(y0, y1):
            first = start + y * bytes_per_line
            line = data[first + step * x0:first + step * x1]
            rgb = bytearray(3 * (x1 - x0))
            if byte_order == 0:  # LSB first: B G R (x)
                rgb[0::3], rgb[1::3], rgb[2::3] = line[2::step], line[1::step], line[0::step]
            else:  # (x) R G B
                o = step - 3
                rgb[0::3], rgb[1::3] = line[o::step], line[o + 1::step]
                rgb[2::3] = line[o + 2::step]
            rows.append(bytes(rgb))
        return Picture(x1 - x0, y1 - y0, rows)

    def crop(self, x, y, w, h):
        return Picture(w, h, [row[3 * x:3 * (x + w)] for row in self.rows[y:y + h]])

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def count(self, predicate):
        n = 0
        for row in self.rows:
            for i in range(0, len(row), 3):
                if predicate((row[i], row[i + 1], row[i + 2])):
                    n += 1
        return n

    def colours(self):
        """How often each colour occurs."""
        seen = {}
        for row in self.rows:
            for i in range(0, len(row), 3):
                c = (row[i], row[i + 1], row[i + 2])
                seen[c] = seen.get(c, 0) + 1
        return seen

    def save_png(self, path):
        raw = b"".join(b"\0" + row for row in self.rows)

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


def near(colour, target, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def hex_colour(name):
    return tuple(int(name[i:i + 2], 16) for i in (1, 3, 5))


# ---- closing a window as a window manager does -------------------------------------------

class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]


def request_close(window):
    """Sends the window WM_DELETE_WINDOW: what its title bar's close button does."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    check(display, "cannot open the X display")
    event = _ClientMessage()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


# ---- one run of the program ---------------------------------------------------------------

class Quorin:
    """The installed program, started in `home` (kept between runs of one journey)."""

    def __init__(self, prefix, home, shots):
        self.prefix, self.home, self.shots = prefix, home, shots
        self.data_root = os.path.join(prefix, "share", "quorin")
        self.process = None
        self.extra_env = {}  # set before start(): what this run's environment adds
        self.title = TITLE  # the window's title in the language of the run

    @property
    def env(self):
        env = dict(os.environ)
        env.pop("QUORIN_DATA_ROOT", None)
        env.update(HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                   XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
                   QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        # The Chinese window unless a journey asks for another language.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env.update(self.extra_env)
        # Chromium's sandbox refuses to start as root; an ordinary user keeps it.
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        return env

    @property
    def skins_folder(self):
        return os.path.join(self.home, ".local", "share", "quorin", "quorin", "Skins")

    @property
    def settings_file(self):
        return os.path.join(self.home, ".config", "quorin", "quorin.conf")

    def start(self):
        os.makedirs(os.path.join(self.home, "runtime"), mode=0o700, exist_ok=True)
        work = os.path.join(self.home, "work")  # the current directory: no practice files
        os.makedirs(work, exist_ok=True)
        ours, theirs = socket.socketpair()
        env = self.env
        env["QUORIN_TEST_PROBE"] = str(theirs.fileno())
        self.stdout = open(os.path.join(self.home, "stdout.txt"), "wb")
        self.stderr = open(os.path.join(self.home, "stderr.txt"), "wb")
        self.process = subprocess.Popen([os.path.join(self.prefix, "bin", "quorin")], cwd=work,
                                        env=env, pass_fds=[theirs.fileno()],
                                        stdout=self.stdout, stderr=self.stderr)
        theirs.close()
        self.socket = ours
        self.socket.settimeout(TIMEOUT)
        self.reader = self.socket.makefile("rb")
        state = self.probe("state")
        check(state["title"] == self.title, "the window's title is " + state["title"])
        self.window = state["window"]
        until(self._focus, "the keyboard focus on the main window")
        return self

    def _focus(self):
        return subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window)],
                              capture_output=True).returncode == 0

    def errors(self):
        self.stderr.flush()
        with open(os.path.join(self.home, "stderr.txt"), "rb") as f:
            return f.read().decode("utf-8", "replace")[-3000:]

    def probe(self, op, **request):
        request["op"] = op
        self.socket.sendall(json.dumps(request).encode() + b"\n")
        line = self.reader.readline()
        check(line, "the probe gave no answer to " + op + ": " + self.errors())
        answer = json.loads(line)
        check("error" not in answer, "probe: " + answer.get("error", ""))
        return answer

    def state(self):
        return self.probe("state")

    def widget(self, name, state=None):
        return (state or self.state())["widgets"][name]

    def js(self, view, script):
        return self.probe("js", name=view, script=script)

    # ---- input ----

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)],
                       check=True)
        time.sleep(0.2)

    def click_rect(self, rect, button=1):
        self.click(*centre(rect), button=button)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
        time.sleep(0.2)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
        time.sleep(0.2)

    def paste(self, text):
        """Puts text on the X clipboard (xclip keeps serving it) and pastes it with ctrl+v:
        the program asks the X server for the text itself, so a busy program cannot miss a
        character the way it can miss one typed through a keycode remapped for a moment."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        until(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                     capture_output=True).stdout == text.encode("utf-8"),
              "the clipboard to hold %r" % text, timeout=10)
        self.key("ctrl+v")

    def type_checked(self, text, shown):
        """Enters text where shown() reads it back, and waits until it has all arrived:
        keymap characters typed, anything else pasted (see paste)."""
        before = shown()
        if all(" " <= c <= "~" for c in text):
            self.type(text)
        else:
            self.paste(text)
        try:
            until(lambda: shown() == before + text, "%r to arrive" % text, timeout=10)
        except JourneyFailed:
            raise JourneyFailed("entered %r, the widget shows %r" % (text, shown()))

    def click_tab(self, tabs, caption):
        """Clicks a tab, first scrolling the tab bar with its arrows as far as it takes."""
        for _ in range(20):
            shown = self.widget(tabs)["tabs"]
            found = [t for t in shown["tabs"] if t["text"] == caption]
            check(found, "no tab " + caption)
            tab, bar = found[0]["rect"], shown["bar"]
            arrows = shown["arrows"]
            # The arrows cover the right end of the bar.
            left_of_arrows = min([a["rect"]["x"] for a in arrows.values() if a["visible"]]
                                 + [bar["x"] + bar["w"]])
            if tab["x"] + tab["w"] > left_of_arrows:
                self.click_rect(arrows["ScrollRightButton"]["rect"])
            elif tab["x"] < bar["x"]:
                self.click_rect(arrows["ScrollLeftButton"]["rect"])
            else:
                break
        self.click_rect(tab)
        index = [t["text"] for t in self.widget(tabs)["tabs"]["tabs"]].index(caption)
        until(lambda: self.widget(tabs)["tabs"]["current"] == index, "tab " + caption)

    def open_menu(self, title):
        bar = self.state()["menuBar"]
        check(bar["visible"], "the menu bar is hidden")
        found = [a for a in bar["actions"] if a["text"] == title]
        check(found, "no menu " + title)
        self.click_rect(found[0]["rect"])
        return until(lambda: self.state().get("popup"), "the menu " + title)

    def choose(self, title, item, closes_window=False):
        """Opens a main-menu popup with the mouse and clicks one of its items."""
        popup = self.open_menu(title)
        found = [a for a in popup if a["text"] == item]
        check(found, "no item %s in %s: %s" % (item, title, [a["text"] for a in popup]))
        self.click_rect(found[0]["rect"])
        if not closes_window:
            until(lambda: "popup" not in self.state(), "the menu to close")

    # ---- the end ----

    def screenshot(self, name):
        """The main window as the X server shows it (open menus and dialogs included)."""
        time.sleep(0.5)  # the last frame of the browser may still be on its way
        path = os.path.join(self.shots, name + ".png")
        Picture.grab(self.state()["rect"]).save_png(path)
        return path

    def wait_exit(self, timeout=30):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("quorin did not end")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for f in ("reader", "socket", "stdout", "stderr"):
            if hasattr(self, f):
                getattr(self, f).close()


def scratch_home():
    return tempfile.mkdtemp(prefix="quorin-e2e-")


def remove(home):
    shutil.rmtree(home, ignore_errors=True)
