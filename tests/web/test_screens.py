"""The page on the screens of a class, in the engine TEISEKIBUN_ENGINE
names (chromium, firefox or webkit), at the sizes and device pixel ratios
its driver can set: a teacher's laptop at 150 % and one of 1366 x 768 at
125 %, an XGA projector, an iPad in portrait, a 1366 x 768 screen at 100 %;
then the screen changing under the page: a tablet turned and turned back,
the browser's window on a larger screen and back, the browser's zoom at
150 % and back.

On each, with the most strips: the whole figure lies on the drawing, its
margin white, at the start-up zoom or else at the largest that fits; the
drawing is the native build's export at its size, zoom and pixels per
inch, outside the labels; the screen shows the canvas's bitmap pixel for
pixel, each pixel a square of whole device pixels, so that none of the
drawing area is the panel's grey and every dash of a dotted guide is as
long as every other."""

import base64
import math
import os
import subprocess
import sys
import tempfile
import unittest

import numpy

sys.path.insert(0, os.path.dirname(__file__))
from engines import ENGINES  # noqa: E402
from page import FIGURE_GEOMETRY, PAGE, SHOTS, export  # noqa: E402
from test_engines import CANVAS_PIXELS, drag  # noqa: E402
from test_figure import expect_figure  # noqa: E402
from test_stream import NEXT  # noqa: E402

ENGINE = os.environ.get("TEISEKIBUN_ENGINE", "chromium")

START_UP_ZOOM = 32
LEAST_ZOOM = 15
# The white the whole figure keeps from each edge, and how far the axes'
# ticks reach from them, which may run on past the edges.
MARGIN = 4
TICK_REACH = 4
# The dotted guides: 3 pixels on, 3 off.
DASH = 3

# A viewport of CSS pixels at a device pixel ratio on a screen, with touch
# or without. The browser's frame takes the rest of the screen's height.
LAPTOP_AT_150 = ((1280, 600), 1.5, (1280, 720), False)
LAPTOP_1366_AT_125 = ((1093, 520), 1.25, (1093, 614), False)
IPAD_PORTRAIT = ((820, 1100), 2, (820, 1180), True)
IPAD_LANDSCAPE = ((1180, 740), 2, (1180, 820), True)
LAPTOP_1366 = ((1366, 657), 1, (1366, 768), False)
XGA_PROJECTOR = ((1024, 650), 1, (1024, 768), False)
FULL_HD = ((1920, 969), 1, (1920, 1080), False)
# The browser's zoom at 150 % in a full-HD browser window.
FULL_HD_AT_150 = ((1280, 646), 1.5, (1280, 720), False)


def scale_at_zoom(zoom, pixels_per_inch):
    return 2 * zoom * pixels_per_inch // 96


def zoom_of(unit, pixels_per_inch):
    """The zoom that gives an image of those pixels per inch that unit."""
    zooms = [z for z in range(1, 64) if scale_at_zoom(z, pixels_per_inch) == unit]
    return zooms[0] if zooms else None


def in_margin(width, height, pixels, origin):
    """The pixels of the margin along the edges that are not white, the
    axes apart."""
    rgb = pixels.reshape(height, width, 4)[:, :, :3]
    edge = numpy.ones((height, width), bool)
    edge[MARGIN:height - MARGIN, MARGIN:width - MARGIN] = False
    edge[max(origin[1] - TICK_REACH, 0):origin[1] + TICK_REACH + 1, :] = False
    edge[:, max(origin[0] - TICK_REACH, 0):origin[0] + TICK_REACH + 1] = False
    return int(((rgb != 255).any(axis=2) & edge).sum())


def runs(line):
    """The lengths of the runs of black and of the gaps between them along
    a line of pixels, the first and the last run left out, where crossing
    lines may join them."""
    black = (line == 0).all(axis=1).astype(int)
    edges = numpy.flatnonzero(numpy.diff(black)) + 1
    starts = [0] + edges.tolist()
    ends = edges.tolist() + [len(black)]
    found = [(black[s], e - s) for s, e in zip(starts, ends)]
    on = [n for b, n in found if b][1:-1]
    off = [n for b, n in found if not b][1:-1]
    return on, off


class Screens(unittest.TestCase):
    # One browser for each ratio the engine is started at, kept for the class.
    engines = {}
    exports = {}

    @classmethod
    def setUpClass(cls):
        if not PAGE or not os.path.exists(PAGE):
            raise RuntimeError("TEISEKIBUN_PAGE names no page: " + PAGE)
        cls.folder = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        for engine in cls.engines.values():
            engine.close()
        cls.engines.clear()
        cls.exports.clear()
        cls.folder.cleanup()

    def engine_at(self, ratio):
        kind = ENGINES[ENGINE]
        if not kind.fractional_ratios and ratio != int(ratio):
            self.skipTest("%s takes whole ratios alone" % ENGINE)
        key = 1 if kind.any_ratio else ratio
        if key not in self.engines:
            self.engines[key] = kind(1280, 800, ratio=ratio)
        engine = self.engines[key]
        engine.ratio = ratio
        return engine

    def show(self, viewport, ratio, screen, touch):
        """The page started afresh on the screen."""
        engine = self.engine_at(ratio)
        engine.screen(*viewport, screen=screen, touch=touch)
        engine.open_blank()
        engine.open("file://" + os.path.abspath(PAGE))
        engine.wait_for("var c = document.querySelector('canvas.image'); return c && c.width > 0 && document.title")
        self.assertEqual(engine.run("return devicePixelRatio"), ratio)
        return engine

    def settled(self, engine, viewport):
        # A viewport's size is a whole number of device pixels.
        engine.wait_for("return Math.abs(visualViewport.width - %d) < 1 && Math.abs(visualViewport.height - %d) < 1" % viewport)
        engine.run("return 0")
        engine.after_frames(2)

    def exported(self, width, height, zoom, pixels_per_inch):
        key = (width, height, zoom, pixels_per_inch)
        if key not in self.exports:
            folder = os.path.join(self.folder.name, "%dx%d-%d-%d" % key)
            self.exports[key] = export(width, height, [255], folder, zoom, pixels_per_inch)[255]
        return self.exports[key]

    def drawn_count(self, engine):
        return int(engine.run("return document.querySelector('canvas.image').getAttribute('aria-label')").split()[1])

    def to_most_strips(self, engine):
        engine.run("""for (var i = 0; i < arguments[0]; ++i) {
                var c = document.querySelector('canvas.image');
                if (c.getAttribute('aria-label').split(' ')[1] == '255')
                    break;
                document.querySelector('button.default').click();
            }
            return 0""", len(NEXT))
        self.assertEqual(self.drawn_count(engine), 255)

    def check_whole_figure(self, engine, context, crisp=True):
        self.to_most_strips(engine)
        engine.after_frames(2)
        at = engine.run(FIGURE_GEOMETRY)
        width, height, unit, origin = at["width"], at["height"], at["unit"], tuple(at["origin"])
        pixel_size = max(at["pixelsPerInch"] // 96, 1)
        image_ppi = at["pixelsPerInch"] // pixel_size
        self.assertEqual(at["pixelSize"], pixel_size, "%s: each pixel of the drawing a square of whole device pixels" % context)
        # The drawing reaches down to the window's edge, less its panel's
        # bevel, and leaves the buttons' panel to its right.
        right, bottom = at["left"] + width * pixel_size, at["top"] + height * pixel_size
        self.assertTrue(right < at["viewport"][0] and 0 <= at["viewport"][1] - bottom <= math.ceil(2 * engine.ratio) + pixel_size,
                        "%s: the drawing ends at %d, %d in a viewport of %s" % (context, right, bottom, at["viewport"]))
        zoom = zoom_of(unit, image_ppi)
        self.assertIsNotNone(zoom, "%s: %d pixels a unit at %d pixels per inch" % (context, unit, image_ppi))
        self.assertEqual(origin, (width // 2 - 6 * unit, height // 2 - 3 * unit), "%s: the view's centre" % context)
        shown_width, shown_height, data = engine.run(CANVAS_PIXELS, "canvas.image")
        pixels = numpy.frombuffer(base64.b64decode(data), numpy.uint8)
        self.assertEqual((pixels[3::4] != 255).sum(), 0, "%s: pixels the bitmap does not reach" % context)

        self.assertEqual(in_margin(width, height, pixels, origin), 0, "%s: the figure at zoom %d reaches the margin" % (context, zoom))
        self.assertGreaterEqual(zoom, LEAST_ZOOM, context)
        if zoom < START_UP_ZOOM:
            larger = numpy.frombuffer(self.exported(width, height, zoom + 1, image_ppi), numpy.uint8)
            larger_origin = (width // 2 - 6 * scale_at_zoom(zoom + 1, image_ppi), height // 2 - 3 * scale_at_zoom(zoom + 1, image_ppi))
            self.assertGreater(in_margin(width, height, larger, larger_origin), 0,
                               "%s: the figure would fit at zoom %d too" % (context, zoom + 1))
        expected = self.exported(width, height, zoom, image_ppi)
        expect_figure(self, width, height, (shown_width, shown_height, pixels.tobytes()), expected, origin, 255, unit)
        if crisp:
            self.check_screen_shows_the_bitmap(engine, at, pixels, context)

    def check_screen_shows_the_bitmap(self, engine, at, pixels, context):
        k, width, height = at["pixelSize"], at["width"], at["height"]
        bitmap = pixels.reshape(height, width, 4)[:, :, :3].repeat(k, axis=0).repeat(k, axis=1)
        # WebKitGTK on Xvfb puts a canvas on the screen a frame or more late.
        for _ in range(10):
            path = os.path.join(SHOTS, "%s-screens-%s.png" % (ENGINE, context))
            engine.screenshot(path)
            size = subprocess.run(["identify", "-format", "%w %h", path], check=True, stdout=subprocess.PIPE, text=True).stdout
            shot_width, shot_height = map(int, size.split())
            shot = numpy.frombuffer(subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                                   stdout=subprocess.PIPE).stdout, numpy.uint8).reshape(shot_height, shot_width, 3)
            shown = shot[at["top"]:at["top"] + height * k, at["left"]:at["left"] + width * k]
            if shown.shape == bitmap.shape and (shown == bitmap).all():
                break
            engine.after_frames(5)
        self.assertEqual(shown.shape, bitmap.shape, "%s: the canvas on the screen" % context)
        differing = int((shown != bitmap).any(axis=2).sum())
        self.assertEqual(differing, 0, "%s: the screen shows %d of the bitmap's pixels otherwise" % (context, differing))
        if k == 1 and engine.ratio != int(engine.ratio):
            self.check_dashes(shown, at, context)

    def check_dashes(self, shown, at, context):
        """The guide from a on the x axis down to F(a), and the one from
        x = a to x = b at the height of F(b), in device pixels."""
        (ox, oy), unit = at["origin"], at["unit"]
        a, b, f_a, f_b = 1, 4.5, -487 / 72, -3.203125
        x_a, x_b = ox + round(a * unit), ox + round(b * unit)
        down = shown[oy + unit // 10:oy - round(f_a * unit) - unit // 10, x_a]
        across = shown[oy - round(f_b * unit), x_a + unit // 10:x_b - unit // 10]
        for name, line in (("down from a", down), ("across at F(b)", across)):
            on, off = runs(line)
            self.assertGreater(len(on), 5, "%s: the guide %s" % (context, name))
            self.assertEqual(set(on) | set(off), {DASH}, "%s: the dashes and gaps of the guide %s" % (context, name))

    def check_screens(self, states, change=None, check_first=True):
        """Starts the page on the first screen and goes through the others
        by the change given, the whole figure shown on each that is named."""
        (viewport, ratio, screen, touch), name = states[0]
        engine = self.show(viewport, ratio, screen, touch)
        self.settled(engine, viewport)
        if check_first:
            self.check_whole_figure(engine, name)
        for (viewport, ratio, screen, touch), name in states[1:]:
            change(engine, viewport, ratio, screen, touch)
            self.settled(engine, viewport)
            self.check_whole_figure(engine, name, crisp=engine.draws_zoom or ratio == 1)

    @staticmethod
    def moved(engine, viewport, ratio, screen, touch):
        engine.screen(*viewport, screen=screen, touch=touch)

    def test_laptops_at_150_and_125_and_an_xga_projector(self):
        for screen, name in ((LAPTOP_AT_150, "laptop-full-hd-at-150"), (LAPTOP_1366_AT_125, "laptop-1366x768-at-125"),
                             (XGA_PROJECTOR, "xga-projector")):
            with self.subTest(screen=name):
                self.check_screens([(screen, name)])

    def test_a_ctrl_drag_at_150_moves_the_picture_with_the_pointer(self):
        """The pointer's CSS pixels are 1.5 of the drawing's each."""
        engine = self.show(*LAPTOP_AT_150)
        self.settled(engine, LAPTOP_AT_150[0])
        before = engine.run(FIGURE_GEOMETRY)["origin"]
        rect = engine.run("var r = document.querySelector('canvas.image').getBoundingClientRect(); return [r.left, r.top]")
        engine.perform(drag((int(rect[0]) + 200, int(rect[1]) + 200), [(10, -4), (10, -6)], ctrl=True))
        engine.run("return 0")
        engine.after_frames(2)
        after = engine.run(FIGURE_GEOMETRY)["origin"]
        self.assertEqual([after[0] - before[0], after[1] - before[1]], [30, -15])

    def test_an_ipad_in_portrait_turned_and_turned_back(self):
        self.check_screens([(IPAD_PORTRAIT, "ipad-portrait"), (IPAD_LANDSCAPE, "ipad-turned-to-landscape"),
                            (IPAD_PORTRAIT, "ipad-turned-back")], self.moved)

    def test_a_1366x768_laptops_browser_moved_to_a_full_hd_screen_and_back(self):
        self.check_screens([(LAPTOP_1366, "laptop-1366x768-at-100"), (FULL_HD, "browser-moved-to-full-hd"),
                            (LAPTOP_1366, "browser-back-on-1366x768")], self.moved)

    def test_the_browsers_zoom_at_150_and_back(self):
        if not hasattr(ENGINES[ENGINE], "zoom"):
            self.skipTest("%s's driver sets no zoom" % ENGINE)
        self.check_screens([(FULL_HD, "zoom-100"), (FULL_HD_AT_150, "zoom-150"), (FULL_HD, "zoom-back-to-100")],
                           lambda engine, viewport, ratio, screen, touch: engine.zoom(ratio, *viewport), check_first=False)


if __name__ == "__main__":
    unittest.main()
