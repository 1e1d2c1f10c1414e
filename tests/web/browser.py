"""Headless Chromium for the page's tests, driven by chromium-driver.

The browser has no network (every host resolves to nothing), a profile of
its own that is thrown away, and records the page's console and every
request the page makes.
"""

import base64
import json
import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class Browser:
    def __init__(self, width=1920, height=1080, allow=None, ratio=1):
        """allow: the one host that resolves, as a site's server; ratio: the
        screen's device pixels to a CSS pixel, as a display scaled in the
        system's settings gives them (the emulation's ratio is drawn by
        scaling the whole page, not as a browser on such a screen draws)."""
        self.profile = tempfile.mkdtemp(prefix="teisekibun-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
                     "--hide-scrollbars", "--force-device-scale-factor=%g" % ratio,
                     '--host-resolver-rules=MAP * ~NOTFOUND' + (', EXCLUDE ' + allow if allow else ''),
                     "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height)):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_script_timeout(60)
        self.console = []
        self.requests = []

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def open(self, path):
        self.driver.get("file://" + os.path.abspath(path))

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, script, timeout=20, *args):
        """Waits until the script returns a true value, and returns it."""
        end = time.monotonic() + timeout
        while True:
            value = self.run(script, *args)
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for: " + script)
            time.sleep(0.05)

    def after_frames(self, count=2):
        """Waits until the page has drawn the given number of frames."""
        self.driver.execute_async_script("""
            var done = arguments[arguments.length - 1], left = arguments[0];
            (function next() { if (left-- <= 0) done(); else requestAnimationFrame(next); })();
        """, count)

    def collect_logs(self):
        """The console's messages and the requests, each with the address of
        the document that made it, since the browser started."""
        for entry in self.driver.get_log("browser"):
            self.console.append(entry)
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                params = message["params"]
                self.requests.append((params.get("documentURL", ""), params["request"]["url"]))
        return self.console, self.requests

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def canvas_pixels(self, selector="canvas.image"):
        """The canvas's width, height and R, G, B, A bytes."""
        data = self.run("""
            var c = document.querySelector(arguments[0]);
            var bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            var s = '';
            for (var i = 0; i < bytes.length; i += 0x8000)
                s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return [c.width, c.height, btoa(s)];
        """, selector)
        return data[0], data[1], base64.b64decode(data[2])
