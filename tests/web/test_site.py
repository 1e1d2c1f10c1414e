"""The page as a site (make site), as a school's web server hands it out:
served from 127.0.0.1 and loaded once in Chromium, it runs again with the
server gone; its web app manifest names the program 定積分 with its icons,
and Chromium finds it valid and installable.

TEISEKIBUN_SITE names the site's folder."""

import functools
import http.server
import json
import os
import struct
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from browser import Browser  # noqa: E402

SITE = os.environ.get("TEISEKIBUN_SITE", "")
SHOTS = os.environ.get("TEISEKIBUN_SHOTS", "/tmp")
DRAWN = "var c = document.querySelector('canvas.image'); return c && c.width > 0 && document.title"


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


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
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=SITE))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.address = "http://127.0.0.1:%d/" % self.server.server_address[1]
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
        self.browser.screenshot(os.path.join(SHOTS, "site-offline.png"))
        console, _ = self.browser.collect_logs()
        self.assertEqual([c["message"] for c in console if c["level"] == "SEVERE"], [])


if __name__ == "__main__":
    unittest.main()
