"""The three engines a pupil's browser runs on, behind one face for the
page's tests: Chromium (Chromebooks), Firefox ESR and WebKitGTK (the engine
family of Safari, which every iPad browser uses).

- Chromium through chromium-driver and Selenium (browser.py);
- Firefox through the WebDriver BiDi it speaks itself, over a websocket, as
  Debian has no geckodriver;
- WebKitGTK through WebKitWebDriver and Selenium, with webkit_browser.py as
  its browser, on an X server of its own.

Each has no network, a profile of its own that is thrown away, and keeps
the page's console errors and every request that leaves the page, and runs
the script given as preload in every page before the page's own. Input is
the W3C actions of WebDriver, the same in all three.

Each starts on a screen of the device pixel ratio given, as a display
scaled in the system's settings: Chromium by its scale factor, Firefox by
its viewport's ratio, WebKitGTK by GDK_SCALE, which takes whole ratios
alone. screen() then sets the screen's size and the viewport in it, as far
as the driver can; zoom() the browser's zoom, where the driver can.
"""

import base64
import itertools
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time

import websocket
from selenium import webdriver

from browser import Browser

HERE = os.path.dirname(os.path.abspath(__file__))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Engine:
    """What the tests ask of every engine. run() returns a script's value,
    awaiting a promise it returns."""

    name = ""
    # Whether the driver sends touch input as touch, and prints to PDF.
    touches = True
    prints = True
    # Whether one browser takes any ratio, and whether a browser of this
    # engine can be started at a ratio that is not whole.
    any_ratio = False
    fractional_ratios = True
    # Whether the browser's zoom, where zoom() can set it, is drawn as a
    # browser at that zoom draws: Chromium's driver scales the whole page.
    draws_zoom = True

    def forget_input(self):
        """Lets go of every key and button the driver holds."""
        self.release()

    def wait_for(self, script, timeout=20):
        end = time.monotonic() + timeout
        while True:
            value = self.run(script)
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError("%s: timed out waiting for: %s" % (self.name, script))
            time.sleep(0.05)

    def after_frames(self, count=2):
        self.run("""return new Promise(function(done) {
            var left = %d;
            (function next() { if (left-- <= 0) done(0); else requestAnimationFrame(next); })();
        })""" % count)

    def check_recording(self):
        """The engine's record of requests and console errors sees a probe of each."""
        self.open_blank()
        # The probe's image fails to load; its failure may reach the console
        # only later, so the tests leave the probe's traces out of theirs.
        self.run("""console.error('teisekibun-probe');
            return new Promise(function(done) {
                var image = new Image();
                image.onerror = image.onload = function() { done(0); };
                image.src = 'http://teisekibun-probe.invalid/x.png';
            })""")
        end = time.monotonic() + 10
        while True:
            errors, requests = self.take_records()
            self.probe_errors = getattr(self, "probe_errors", []) + errors
            self.probe_requests = getattr(self, "probe_requests", []) + requests
            if any("teisekibun-probe" in e for e in self.probe_errors) and any("teisekibun-probe" in r for r in self.probe_requests):
                return
            if time.monotonic() > end:
                raise AssertionError("%s keeps no record of the page's requests and console: %s %s"
                                     % (self.name, self.probe_errors, self.probe_requests))
            time.sleep(0.1)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class SeleniumDriven:
    """What an engine does through a Selenium driver (self.driver), as
    Chromium's and WebKitGTK's are."""

    def open(self, address):
        self.driver.get(address)

    def open_blank(self):
        self.driver.get("about:blank")

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def perform(self, sources):
        self.perform_held(sources)
        self.release()

    def perform_held(self, sources):
        self.driver.execute("actions", {"actions": sources})

    def release(self):
        self.driver.execute("clearActionState")


class Chromium(SeleniumDriven, Engine):
    name = "chromium"
    draws_zoom = False

    def __init__(self, width, height, preload=None, ratio=1):
        self.browser = Browser(width, height, ratio=ratio)
        self.driver = self.browser.driver
        self.seen = 0
        if preload:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": preload})

    def close(self):
        self.browser.close()

    def set_viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        outer = self.run("return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self.driver.set_window_size(width + outer[0], height + outer[1])

    def screen(self, width, height, screen=None, touch=False, zoom=0):
        """A viewport of this size on a screen of that size (the viewport's
        unless given), with touch or without; zoom: a ratio the driver
        draws the page at, as the browser's zoom (0 for the browser's own)."""
        screen = screen or (width, height)
        landscape = screen[0] > screen[1]
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": zoom, "mobile": False, "screenWidth": screen[0],
            "screenHeight": screen[1], "screenOrientation": {"type": "landscapePrimary" if landscape else "portraitPrimary",
                                                             "angle": 90 if landscape else 0}})

    def zoom(self, ratio, width, height):
        """The browser's zoom at ratio, the viewport width x height then."""
        self.screen(width, height, zoom=ratio)

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def print_pdf(self):
        # Chromium's own print, which takes the page's paper from its style.
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True, "printBackground": True})
        return base64.b64decode(pdf["data"])

    def take_records(self):
        console, requests = self.browser.collect_logs()
        new_console, new_requests = console[self.seen:], requests
        self.seen = len(console)
        self.browser.requests = []
        errors = [c["message"] for c in new_console if c["level"] == "SEVERE"]
        return errors, [url for _, url in new_requests]


class Firefox(Engine):
    name = "firefox"
    firefox = "/usr/bin/firefox-esr"
    any_ratio = True

    PREFS = {
        # Nothing of its own on the network, and no network for the page.
        "network.proxy.type": 1, "network.proxy.http": "127.0.0.1", "network.proxy.http_port": 9,
        "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": 9, "network.proxy.no_proxies_on": "",
        "network.proxy.allow_hijacking_localhost": True, "network.dns.disablePrefetch": True,
        "app.update.disabledForTesting": True, "browser.shell.checkDefaultBrowser": False,
        "datareporting.policy.dataSubmissionEnabled": False, "toolkit.telemetry.reportingpolicy.firstRun": False,
        "browser.startup.page": 0, "browser.startup.homepage_override.mstone": "ignore",
        "browser.newtabpage.enabled": False, "extensions.update.enabled": False,
        "browser.safebrowsing.update.enabled": False, "browser.aboutwelcome.enabled": False,
        "remote.prefs.recommended": True, "dom.disable_open_during_load": False,
        "layout.css.devPixelsPerPx": "1.0",
    }

    def __init__(self, width, height, preload=None, ratio=1):
        self.ratio = ratio
        self.profile = tempfile.mkdtemp(prefix="teisekibun-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for key, value in self.PREFS.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))
        port = free_port()
        self.process = subprocess.Popen(
            [self.firefox, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port", str(port),
             "--window-size=%d,%d" % (width, height), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            # A full-HD screen, as WebKit's X server has, rather than headless Firefox's 1366 x 768.
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1", MOZ_HEADLESS_WIDTH="1920", MOZ_HEADLESS_HEIGHT="1080"))
        self.ids = itertools.count(1)
        self.events = []
        self.replies = {}
        self.lock = threading.Condition()
        end = time.monotonic() + 60
        while True:
            try:
                self.socket = websocket.create_connection("ws://127.0.0.1:%d/session" % port, timeout=5,
                                                          suppress_origin=True)
                break
            except OSError:
                if time.monotonic() > end or self.process.poll() is not None:
                    raise
                time.sleep(0.2)
        self.socket.settimeout(None)
        threading.Thread(target=self.receive, daemon=True).start()
        self.command("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
        # In the first tab of a headless Firefox the document never gets the
        # focus: a tab of its own does.
        self.context = self.command("browsingContext.create", type="tab")["context"]
        self.command("browsingContext.activate", context=self.context)
        self.command("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"], contexts=[self.context])
        if preload:
            self.command("script.addPreloadScript", functionDeclaration="() => {\n" + preload + "\n}")
        self.set_viewport(width, height)

    def receive(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:
                with self.lock:
                    self.replies[None] = True
                    self.lock.notify_all()
                return
            with self.lock:
                if "id" in message:
                    self.replies[message["id"]] = message
                else:
                    self.events.append(message)
                self.lock.notify_all()

    def command(self, method, timeout=120, **params):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        end = time.monotonic() + timeout
        with self.lock:
            while number not in self.replies:
                if None in self.replies or time.monotonic() > end:
                    raise AssertionError("firefox: no answer to " + method)
                self.lock.wait(1)
            reply = self.replies.pop(number)
        if reply.get("type") == "error":
            raise AssertionError("firefox: %s: %s: %s" % (method, reply.get("error"), reply.get("message")))
        return reply["result"]

    def close(self):
        try:
            self.command("session.end", timeout=10)
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, address):
        self.command("browsingContext.navigate", context=self.context, url=address, wait="complete")

    def open_blank(self):
        self.open("about:blank")

    def run(self, script, *args):
        result = self.command("script.callFunction", functionDeclaration="function() {\n" + script + "\n}",
                              target={"context": self.context}, awaitPromise=True,
                              arguments=[self.serialise(a) for a in args])
        if result["type"] == "exception":
            raise AssertionError("firefox: the script failed: %s\n%s" % (result["exceptionDetails"]["text"], script))
        return self.deserialise(result["result"])

    @staticmethod
    def serialise(value):
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        return {"type": "string", "value": str(value)}

    def deserialise(self, value):
        kind = value["type"]
        if kind in ("undefined", "null"):
            return None
        if kind == "array":
            return [self.deserialise(v) for v in value["value"]]
        if kind == "object":
            return {k: self.deserialise(v) for k, v in value["value"]}
        return value.get("value")

    def perform(self, sources):
        self.perform_held(sources)
        self.release()

    def perform_held(self, sources):
        self.command("input.performActions", context=self.context, actions=sources)

    def release(self):
        self.command("input.releaseActions", context=self.context)

    def set_viewport(self, width, height):
        self.command("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height},
                     devicePixelRatio=self.ratio)

    def screen(self, width, height, screen=None, touch=False):
        """As Chromium's, but touch stays as the browser has it."""
        screen = screen or (width, height)
        portrait = screen[0] < screen[1]
        self.command("emulation.setScreenSettingsOverride", contexts=[self.context],
                     screenArea={"width": screen[0], "height": screen[1]})
        self.command("emulation.setScreenOrientationOverride", contexts=[self.context], screenOrientation={
            "natural": "portrait" if portrait else "landscape", "type": "portrait-primary" if portrait else "landscape-primary"})
        self.set_viewport(width, height)

    def zoom(self, ratio, width, height):
        self.ratio = ratio
        self.set_viewport(width, height)

    def screenshot(self, path):
        data = self.command("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def print_pdf(self):
        data = self.command("browsingContext.print", context=self.context, orientation="landscape",
                            page={"width": 21.0, "height": 29.7}, background=True)["data"]
        return base64.b64decode(data)

    def take_records(self):
        with self.lock:
            events, self.events = self.events, []
        errors = [e["params"].get("text", "") for e in events
                  if e["method"] == "log.entryAdded" and e["params"].get("level") == "error"]
        requests = [e["params"]["request"]["url"] for e in events if e["method"] == "network.beforeRequestSent"]
        return errors, requests


class WebKit(SeleniumDriven, Engine):
    name = "webkit"
    touches = False
    prints = False
    fractional_ratios = False

    def __init__(self, width, height, preload=None, ratio=1):
        self.folder = tempfile.mkdtemp(prefix="teisekibun-webkit-")
        self.log = os.path.join(self.folder, "log")
        open(self.log, "w").close()
        with open(os.path.join(self.folder, "preload.js"), "w") as script:
            script.write(preload or "")
        self.read = 0
        # A full-HD screen, and at a ratio of 2 one of as many CSS pixels
        # (and room for a tablet's in portrait).
        scale = int(ratio)
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % (1920 * scale, 1200 * scale - 120),
                                      "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display = self.xvfb.stdout.readline().decode().strip()
        env = dict(os.environ, DISPLAY=":" + display, TEISEKIBUN_WEBKIT_LOG=self.log,
                   TEISEKIBUN_WEBKIT_DATA=os.path.join(self.folder, "data"),
                   TEISEKIBUN_WEBKIT_PRELOAD=os.path.join(self.folder, "preload.js"),
                   GDK_BACKEND="x11", NO_AT_BRIDGE="1", GDK_SCALE=str(scale))
        env.pop("WAYLAND_DISPLAY", None)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = os.path.join(HERE, "webkit_browser.py")
        options.add_argument("--automation")
        # The driver matches the browser by the name it gives itself.
        options.set_capability("browserName", "teisekibun-test")
        port = free_port()
        self.service = subprocess.Popen(["/usr/bin/WebKitWebDriver", "--port=%d" % port], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            end = time.monotonic() + 30
            while True:
                try:
                    socket.create_connection(("127.0.0.1", port), timeout=1).close()
                    break
                except OSError:
                    if time.monotonic() > end:
                        raise
                    time.sleep(0.1)
            self.address, self.options = "http://127.0.0.1:%d" % port, options
            self.driver = webdriver.Remote(self.address, options=options)
        except Exception:
            self.service.terminate()
            self.xvfb.terminate()
            raise
        self.driver.set_script_timeout(120)
        self.set_viewport(width, height)

    def close(self):
        try:
            self.driver.quit()
        except Exception:
            # The browser ends with its last window, before the driver's answer.
            pass
        finally:
            self.service.terminate()
            self.service.wait()
            self.xvfb.terminate()
            self.xvfb.wait()
            shutil.rmtree(self.folder, ignore_errors=True)

    def forget_input(self):
        """After a right click WebKitWebDriver holds the right button down
        for good: a new session starts with none held, on a blank page."""
        size = self.driver.get_window_size()
        try:
            self.driver.quit()
        except Exception:
            pass
        self.driver = webdriver.Remote(self.address, options=self.options)
        self.driver.set_script_timeout(120)
        self.set_viewport(size["width"], size["height"])

    def set_viewport(self, width, height):
        self.driver.set_window_size(width, height)
        self.wait_for("return innerWidth == %d && innerHeight == %d" % (width, height))

    def screen(self, width, height, screen=None, touch=False):
        """The viewport alone: the screen stays the X server's."""
        self.set_viewport(width, height)

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def take_records(self):
        with open(self.log, encoding="utf-8") as log:
            log.seek(self.read)
            lines = log.readlines()
            self.read = log.tell()
        entries = [json.loads(line) for line in lines if line.endswith("\n")]
        errors = [e["text"] for e in entries if e["kind"] in ("console", "error")]
        requests = [e["text"] for e in entries if e["kind"] == "request"]
        return errors, requests


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
