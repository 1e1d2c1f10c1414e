"""The page as a site (make site), as a school's web server hands it out:
served from 127.0.0.1 and loaded once in Chromium, it runs again with the
server gone; its web app manifest names the program 定積分 with its icons,
and Chromium finds it valid and installable; a new build put on the same
address runs from the second load after, whether or not the host lets the
browser keep its files.

TEISEKIBUN_SITE names the site's folder."""

import functools
import hashlib
import http.server
import json
import os
import re
import shutil
import struct
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from browser import Browser  # noqa: E402

SITE = os.environ.get("TEISEKIBUN_SITE", "")
SHOTS = os.environ.get("TEISEKIBUN_SHOTS", "/tmp")
DRAWN = "var c = document.querySelector('canvas.image'); return c && c.width > 0 && document.title"


class Quiet(http.server.SimpleHTTPRequestHandler):
    # Headers sent with every file, as a host's settings add them.
    extra_headers = {}

    def end_headers(self):
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(folder, headers=None):
    handler = type("Host", (Quiet,), {"extra_headers": headers or {}})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(path + " is no PNG")
    return struct.unpack(">II", header[16:24])


class Site(unittest.TestCase):
    def setUp(self):
        if not SITE or not os.path.exists(os.path.join(SITE, "index.html")):
            raise RuntimeError("TEISEKIBUN_SITE names no site: " + SITE)
        self.server, self.address = serve(SITE)
        self.browser = Browser(1280, 800, allow="127.0.0.1")
        self.addCleanup(self.browser.close)

    def stop_server(self):
        self.server.shutdown()
        self.server.server_close()

    def test_the_manifest_names_the_program_and_icons_that_are_there(self):
        self.addCleanup(self.stop_server)
        with open(os.path.join(SITE, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        self.assertEqual((manifest["name"], manifest["short_name"]), ("定積分", "定積分"))
        self.assertEqual((manifest["start_url"], manifest["display"]), ("./", "standalone"))
        for icon in manifest["icons"]:
            path = os.path.join(SITE, icon["src"])
            self.assertTrue(os.path.exists(path), icon)
            if icon["type"] == "image/png":
                self.assertEqual("%dx%d" % png_size(path), icon["sizes"])
        self.assertEqual(png_size(os.path.join(SITE, "icon-180.png")), (180, 180), "the icon an iPad's home screen takes")
        self.browser.driver.get(self.address)
        self.browser.wait_for(DRAWN)
        found = self.browser.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(found["errors"], [], "Chromium's reading of the manifest")
        self.assertEqual(json.loads(found["data"])["name"], "定積分")
        self.browser.wait_for("return navigator.serviceWorker.controller", timeout=30)
        installable = self.browser.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(installable["installabilityErrors"], [])

    def test_after_one_visit_the_page_runs_without_its_server(self):
        self.browser.driver.get(self.address)
        self.browser.wait_for(DRAWN)
        # The worker takes the page over once it has kept the site's files.
        self.browser.wait_for("return navigator.serviceWorker.controller", timeout=30)
        self.browser.collect_logs()
        self.stop_server()
        for address in (self.address, self.address + "index.html"):
            with self.subTest(address=address):
                self.browser.driver.get("about:blank")
                self.browser.driver.get(address)
                self.browser.wait_for(DRAWN)
                self.browser.after_frames(2)
                self.assertEqual(self.browser.run("return document.title"), "定積分")
                self.assertGreater(self.browser.run(
                    "var c = document.querySelector('canvas.image'), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                    "var dark = 0; for (var i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 100) ++dark; return dark"),
                    1000, "the figure is drawn")
        # What the page keeps in the browser is the worker's copy of the
        # site, and nothing else.
        kept = self.browser.driver.execute_async_script("""
            var done = arguments[arguments.length - 1];
            var databases = indexedDB.databases ? indexedDB.databases() : Promise.resolve([]);
            Promise.all([caches.keys(), databases]).then(function(found) {
                done([document.cookie, localStorage.length, sessionStorage.length, found[0].length, found[1].length]);
            });""")
        self.assertEqual(kept, ["", 0, 0, 1, 0], "cookies, local and session storage, caches, databases")
        self.browser.screenshot(os.path.join(SHOTS, "site-offline.png"))
        console, _ = self.browser.collect_logs()
        self.assertEqual([c["message"] for c in console if c["level"] == "SEVERE"], [])


# The worker's caches, once no worker is installing or waiting.
SETTLED_CACHES = """
    var done = arguments[arguments.length - 1];
    navigator.serviceWorker.getRegistration().then(function(r) {
        if (!r || !r.active || r.installing || r.waiting) return done(null);
        caches.keys().then(done);
    });
"""


def new_build(folder):
    """Turns the site in folder into another build's: a page that says so,
    and the worker that a build makes for it, with its cache's name."""
    page = os.path.join(folder, "index.html")
    with open(page, encoding="utf-8") as f:
        text = f.read()
    text = text.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n<meta name="teisekibun-build" content="next">', 1)
    with open(page, "w", encoding="utf-8") as f:
        f.write(text)
    cache = "teisekibun-" + hashlib.sha256(text.encode("utf-8")).hexdigest()[:16]
    worker = os.path.join(folder, "service-worker.js")
    with open(worker, encoding="utf-8") as f:
        script, replaced = re.subn(r"teisekibun-[0-9a-f]{16}", cache, f.read())
    if replaced != 1:
        raise AssertionError("the worker names no cache")
    with open(worker, "w", encoding="utf-8") as f:
        f.write(script)
    return cache


class Update(unittest.TestCase):
    def settled_caches(self, browser, timeout=30):
        end = time.monotonic() + timeout
        while True:
            caches = browser.driver.execute_async_script(SETTLED_CACHES)
            if caches is not None or time.monotonic() > end:
                return caches
            time.sleep(0.1)

    def load(self, browser, address):
        browser.driver.get("about:blank")
        browser.driver.get(address)
        browser.wait_for(DRAWN)
        return browser.run("var m = document.querySelector('meta[name=teisekibun-build]'); return m && m.content")

    def test_a_new_build_runs_from_the_second_load_after_whatever_the_host_lets_the_browser_keep(self):
        for headers in ({"Cache-Control": "max-age=3600"}, {}):
            with self.subTest(headers=headers), tempfile.TemporaryDirectory() as folder:
                # Copied anew, so that no file looks old enough for the
                # browser to keep it by its own rule.
                site = os.path.join(folder, "site")
                shutil.copytree(SITE, site, copy_function=shutil.copyfile)
                server, address = serve(site, headers)
                self.addCleanup(server.server_close)
                self.addCleanup(server.shutdown)
                with Browser(1280, 800, allow="127.0.0.1") as browser:
                    self.assertIsNone(self.load(browser, address))
                    first = self.settled_caches(browser)
                    self.assertEqual(len(first or []), 1, first)
                    cache = new_build(site)
                    # The first load shows the kept page and finds the new
                    # worker, which keeps the new build's files in place
                    # of the old ones.
                    self.load(browser, address)
                    deadline = time.monotonic() + 30
                    while self.settled_caches(browser) != [cache] and time.monotonic() < deadline:
                        time.sleep(0.2)
                    self.assertEqual(self.settled_caches(browser), [cache], "the old build's cache is gone")
                    self.assertEqual(self.load(browser, address), "next", "the second load runs the new build")
                    self.assertTrue(browser.run("return navigator.serviceWorker.controller != null"))
                    console, _ = browser.collect_logs()
                    self.assertEqual([c["message"] for c in console if c["level"] == "SEVERE"], [])


if __name__ == "__main__":
    unittest.main()
