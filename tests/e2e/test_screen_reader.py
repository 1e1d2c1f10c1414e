"""The program as Orca finds it through at-spi, on an X server, a session
bus and an accessibility bus of the test's own: the drawing is a graphic
named with the figure it shows, renamed and announced at every press.
The names are compared by their strip count, the word after 短冊."""

import os
import subprocess
import sys
import time
import unittest

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ["TEISEKIBUN_BINARY"]
NAME_CHANGE = "object:property-change:accessible-name"


def read_line(fd):
    """The first line a child writes to the pipe, which it keeps open."""
    text = b""
    while not text.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            break
        text += chunk
    os.close(fd)
    return text.decode().strip()


def start_reporting(command, env=None):
    """Starts a server that writes where it is to a pipe; returns it and
    the line."""
    read, write = os.pipe()
    process = subprocess.Popen([part.replace("FD", str(write)) for part in command], pass_fds=(write,), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    return process, read_line(read)


servers = []


def setUpModule():
    global pyatspi, GLib
    xvfb, display = start_reporting(["Xvfb", "-displayfd", "FD", "-screen", "0", "1280x800x24", "-nolisten", "tcp"])
    servers.append(xvfb)
    os.environ["DISPLAY"] = ":" + display
    bus, address = start_reporting(["dbus-daemon", "--session", "--nofork", "--print-address=FD"])
    servers.append(bus)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    servers.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    from gi.repository import Gio, GLib
    wait_for_accessibility_bus(Gio, GLib)
    # The bindings find the accessibility bus when they are loaded.
    import pyatspi


def wait_for_accessibility_bus(Gio, GLib):
    """Until the launcher answers on the session bus: a program or the
    bindings started before then find no accessibility bus, and stay
    unseen (a busy machine takes seconds)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + 30
    while True:
        try:
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 5000, None)
            return
        except GLib.Error:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def tearDownModule():
    for server in reversed(servers):
        server.terminate()
        server.wait()


def pump(seconds):
    """Lets the bindings take in what the buses sent meanwhile (a new
    application among them), as a screen reader's loop does."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def count_in(name):
    words = name.split()
    return int(words[1]) if len(words) > 1 and words[0] == "短冊" and words[1].isdigit() else None


class ScreenReader(unittest.TestCase):
    def setUp(self):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.program.wait)
        self.addCleanup(self.program.terminate)
        self.image, self.button = self.find_figure()

    def find_figure(self):
        """The drawing and the 始め / 次 button, once the first figure is
        drawn."""
        deadline = time.monotonic() + 60
        seen = set()
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is None:
                    continue
                seen.add(app.name)
                if app.name != os.path.basename(PROGRAM) or app.get_process_id() != self.program.pid:
                    continue
                image = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE)
                button = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name in ("始め", "次"))
                if image is not None and button is not None and image.name:
                    return image, button
            pump(0.2)
        self.fail("no drawing with a name in the program's accessible objects; applications seen: %s; the program %s"
                  % (sorted(seen), "runs" if self.program.poll() is None else "ended with %s" % self.program.returncode))

    def press_and_hear(self):
        """Presses the button as a screen reader's user would, and returns
        the counts of the names the drawing was announced with."""
        heard = []
        loop = GLib.MainLoop()

        def listen(event):
            if event.source.getRole() == pyatspi.ROLE_IMAGE:
                heard.append(count_in(event.source.name))
                loop.quit()
        pyatspi.Registry.registerEventListener(listen, NAME_CHANGE)
        try:
            self.button.queryAction().doAction(0)
            GLib.timeout_add(5000, loop.quit)
            loop.run()
        finally:
            pyatspi.Registry.deregisterEventListener(listen, NAME_CHANGE)
        return heard

    def test_the_drawing_is_a_graphic_named_with_the_figure_drawn_at_start_up(self):
        self.assertEqual(count_in(self.image.name), 0, self.image.name)

    def test_each_press_renames_the_drawing_and_announces_the_new_name(self):
        for drawn in (1, 3):
            with self.subTest(strips=drawn):
                self.assertEqual(self.press_and_hear(), [drawn])
                self.assertEqual(count_in(self.image.name), drawn, self.image.name)


if __name__ == "__main__":
    unittest.main()
