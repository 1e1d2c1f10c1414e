"""The program's page in headless Chromium, as its tests see it.

TEISEKIBUN_PAGE names the page (build-web/teisekibun.html), TEISEKIBUN_NATIVE
the Linux build's program whose --export the figures are held against, and
TEISEKIBUN_SHOTS the folder for the screenshots to look at.
"""

import os
import subprocess
import tempfile
import unittest

from browser import Browser

PAGE = os.environ.get("TEISEKIBUN_PAGE", "")
NATIVE = os.environ.get("TEISEKIBUN_NATIVE", "")
SHOTS = os.environ.get("TEISEKIBUN_SHOTS", tempfile.gettempdir())

# The start-up view where the figure fits at the start-up zoom: 64
# pixels a unit, and the world origin 384 pixels left of and 192 pixels
# above the image centre.
SCALE = 64
ORIGIN_FROM_CENTRE = (-384, -192)

# The drawing's geometry as the page shows it: the canvas's size, the side
# of the device pixels' square each of its pixels covers, the page's pixels
# per inch, the canvas's place in device pixels of the viewport, where the
# axes cross (the column and the row with the most black pixels) and the
# pixels from one unit to the next, from the x axis's last two ticks below
# it, right of every label.
FIGURE_GEOMETRY = """
    var c = document.querySelector('canvas.image'), r = c.getBoundingClientRect(), ratio = devicePixelRatio;
    var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data, w = c.width, h = c.height;
    var black = function(x, y) { var i = (y * w + x) * 4; return !d[i] && !d[i + 1] && !d[i + 2]; };
    var columns = new Uint32Array(w), rows = new Uint32Array(h);
    for (var y = 0; y < h; ++y)
        for (var x = 0; x < w; ++x)
            if (black(x, y)) { ++columns[x]; ++rows[y]; }
    var best = function(a) { var k = 0; for (var j = 1; j < a.length; ++j) if (a[j] > a[k]) k = j; return k; };
    var ox = best(columns), oy = best(rows), ticks = [];
    for (var x = ox + 1; x < w && oy + 1 < h; ++x)
        if (black(x, oy + 1) && !black(x - 1, oy + 1))
            ticks.push(x);
    var unit = ticks.length > 1 ? ticks[ticks.length - 1] - ticks[ticks.length - 2] : 0;
    return {width: w, height: h, pixelSize: Math.round(r.width * ratio / w), pixelsPerInch: Math.round(96 * ratio),
            left: Math.round(r.left * ratio), top: Math.round(r.top * ratio), origin: [ox, oy], unit: unit,
            viewport: [Math.round(visualViewport.width * ratio), Math.round(visualViewport.height * ratio)]};
"""


class Page(Browser):
    def __init__(self, width=1920, height=1080):
        super().__init__(width, height)
        self.set_viewport(width, height)

    def set_viewport(self, width, height):
        """Makes the page's viewport the size given, as a resize of the window."""
        outer = self.run("return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self.driver.set_window_size(width + outer[0], height + outer[1])

    def start(self):
        """Opens the page and waits for the first figure on the canvas."""
        self.open_blank()
        self.collect_logs()
        self.open(PAGE)
        self.wait_for("var c = document.querySelector('canvas.image'); return c && c.width > 0 && document.title")
        self.settle()

    def open_blank(self):
        self.driver.get("about:blank")

    def settle(self):
        """Lets the page finish what its events started and draw it."""
        self.run("return 0")
        self.after_frames(2)

    def caption(self):
        return self.run("return document.querySelector('button.default').textContent")

    def begin_button(self):
        return self.driver.find_element("css selector", "button.default")

    def close_button(self):
        return self.driver.find_element("xpath", "//button[text()='終了']")

    def canvas(self):
        return self.driver.find_element("css selector", "canvas.image")

    def image_size(self):
        return tuple(self.run("var c = document.querySelector('canvas.image'); return [c.width, c.height]"))

    def image_centre(self):
        w, h = self.image_size()
        return w // 2, h // 2

    def unit(self):
        """The pixels from one unit of the figure to the next."""
        return self.run(FIGURE_GEOMETRY)["unit"]

    def axes_origin(self):
        """Where the axes cross: the column and the row of the canvas with
        the most black pixels, the y axis and the x axis."""
        return tuple(self.run("""
            var c = document.querySelector('canvas.image');
            var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            var columns = new Uint32Array(c.width), rows = new Uint32Array(c.height);
            for (var y = 0, i = 0; y < c.height; ++y)
                for (var x = 0; x < c.width; ++x, i += 4)
                    if (!d[i] && !d[i + 1] && !d[i + 2]) { ++columns[x]; ++rows[y]; }
            var best = function(a) { var k = 0; for (var j = 1; j < a.length; ++j) if (a[j] > a[k]) k = j; return k; };
            return [best(columns), best(rows)];
        """))

    def shot(self, name):
        path = os.path.join(SHOTS, name + ".png")
        self.screenshot(path)
        return path

    def errors(self):
        """The console's errors and the requests that went anywhere but to
        the page itself or to data it carries; and whether the page's own
        loads were seen at all."""
        console, requests = self.collect_logs()
        page = "file://" + os.path.abspath(PAGE)
        errors = [c["message"] for c in console if c["level"] == "SEVERE"]
        outside = [url for document, url in requests if document == page and url != page and not url.startswith("data:")]
        seen = any(document == page for document, _ in requests)
        return errors, outside, seen


def export(width, height, counts, folder, zoom=32, pixels_per_inch=96):
    """The native build's pictures of the window's figure for each count,
    as R, G, B, A bytes, at the zoom on a screen of those pixels per inch."""
    subprocess.run([NATIVE, "--export", folder, "--size", "%dx%d" % (width, height), "--strips", ",".join(map(str, counts)),
                    "--zoom", str(zoom), "--ppi", str(pixels_per_inch)],
                   check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    pictures = {}
    for n in counts:
        png = os.path.join(folder, "teisekibun-%d.png" % n)
        pictures[n] = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], check=True, stdout=subprocess.PIPE).stdout
    return pictures


class PageTest(unittest.TestCase):
    """One browser for the tests of a class, on a fresh page for each."""

    width, height = 1920, 1080

    @classmethod
    def setUpClass(cls):
        if not PAGE or not os.path.exists(PAGE):
            raise RuntimeError("TEISEKIBUN_PAGE names no page: " + PAGE)
        cls.page = Page(cls.width, cls.height)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.set_viewport(self.width, self.height)
        self.page.start()

    def tearDown(self):
        errors, outside, seen = self.page.errors()
        self.assertEqual(errors, [], "the console shows errors")
        self.assertTrue(seen, "the browser's log shows none of the page's own loads")
        self.assertEqual(outside, [], "the page made requests")
