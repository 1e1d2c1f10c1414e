"""The page's figure against the native build's, pixel for pixel outside
the labels' text boxes, where each build's own text engine draws."""

import math
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from page import NATIVE, ORIGIN_FROM_CENTRE, SCALE, PageTest, export  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# The labels of the figure: the world point, the offsets, the text's box
# as the desktop measures it in the label font (明朝 at 25 pixels, 28
# high), and from which strip count on it is drawn.
LABEL_HEIGHT = 28
LABELS = [
    ("O", 0, 0, -2, -2, 13, 0),
    ("f", 5, 35 / 24, 2, -2, 438, 0),
    ("a", 1, 0, 0, -1, 13, 0),
    ("b", 4.5, 0, 0, -1, 13, 0),
    ("F", 5, -179 / 72, 2, -2, 516, 0),
    ("C", 0, -7, -5, -1, 13, 0),
    ("F(a)", 0, -487 / 72, -2, 0, 52, 129),
    ("F(b)", 0, -3.203125, -2, 0, 52, 129),
]
LABEL_PIXELS = 25
# Antialiased edges may reach a pixel beyond the box.
MARGIN = 1


def label_pixels(unit):
    """The label font's height in pixels at a unit of that many pixels:
    Round(unit × 0.3) points at 96 pixels to the inch."""
    points = round(unit * 0.3)
    return (points * 96 * 2 + 72) // (72 * 2)


def text_boxes(origin, n, unit=SCALE):
    """The labels' boxes for n strips, placed as the figure places them. At
    another unit the boxes are those measured here grown with the font, and
    by a twentieth for the advances' roundings, which do not grow with it."""
    grown = label_pixels(unit) / LABEL_PIXELS
    boxes = []
    for _, x, y, dx, dy, width, drawn_from in LABELS:
        if n < drawn_from:
            continue
        height = LABEL_HEIGHT
        if unit != SCALE:
            width = math.ceil(width * grown * 1.05) + 2
            height = math.ceil(height * grown) + 2
        px = origin[0] + round(unit * x)
        py = origin[1] - round(unit * y)
        left = px + dx if dx > 0 else px - width + dx if dx < 0 else px - width // 2
        top = py - dy if dy < 0 else py - height - dy if dy > 0 else py - height // 2
        boxes.append((left - MARGIN, top - MARGIN, left + width + MARGIN, top + height + MARGIN))
    return boxes


def mismatches(width, height, shown, expected, boxes):
    """The pixels outside the boxes whose colours differ."""
    out = []
    stride = width * 4
    for y in range(height):
        row = slice(y * stride, (y + 1) * stride)
        if shown[row] == expected[row]:
            continue
        for x in range(width):
            i = y * stride + x * 4
            if shown[i:i + 3] != expected[i:i + 3] and not any(l <= x < r and t <= y < b for l, t, r, b in boxes):
                out.append((x, y, shown[i:i + 3].hex(), expected[i:i + 3].hex()))
    return out


def reading_table(counts):
    """The native build's table for reading: n, Δx, the sum of the areas,
    F(b) − F(a) and their difference for each count, as it prints them
    and a screen reader hears them, without trailing zeros."""
    out = subprocess.run([NATIVE, "--table", "--format", "markdown", "--strips", ",".join(map(str, counts))], check=True,
                         stdout=subprocess.PIPE, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), text=True).stdout
    rows = [[cell.strip() for cell in line.strip("|").split("|")] for line in out.splitlines()[2:]]
    heard = lambda number: number.rstrip("0").rstrip(".") if "." in number else number
    return {int(row[0]): tuple(heard(cell) for cell in row[1:5]) for row in rows}


def ink(width, shown, box):
    """The dark pixels inside a box: the page's own glyphs."""
    left, top, right, bottom = box
    return sum(1 for y in range(top, bottom) for x in range(left, right)
               if 0 <= x < width and max(shown[(y * width + x) * 4:(y * width + x) * 4 + 3]) < 128)


def expect_figure(test, width, height, shown, expected, origin, n, unit=SCALE):
    """The page's figure of n strips is the export's outside the labels'
    boxes, and inside each the page's text engine has drawn its label."""
    test.assertEqual(tuple(shown[:2]), (width, height))
    boxes = text_boxes(origin, n, unit)
    wrong = mismatches(width, height, shown[2], expected, boxes)
    test.assertEqual(wrong[:10], [], "%d pixels differ outside the text boxes" % len(wrong))
    least_ink = 20 * (label_pixels(unit) / LABEL_PIXELS) ** 2
    for (name, *_), box in zip(LABELS, boxes):
        test.assertGreater(ink(width, shown[2], box), least_ink, "the label %s at %s" % (name, box))


class Figure(PageTest):
    @classmethod
    def setUpClass(cls):
        if not NATIVE or not os.path.exists(NATIVE):
            raise RuntimeError("TEISEKIBUN_NATIVE names no program: " + NATIVE)
        super().setUpClass()

    def description(self):
        return self.page.run("return document.querySelector('canvas.image').getAttribute('aria-label')")

    def test_the_drawing_says_in_words_what_the_table_gives_for_each_count(self):
        table = reading_table([1, 3, 7])
        self.assertEqual(self.page.run("return document.querySelector('canvas.image').getAttribute('role')"), "img")
        exact = table[1][2]
        self.assertEqual(self.description(), "短冊 0 本：面積の和 Σ f(xₖ)Δx ＝ 0、F(b) − F(a) ＝ %s、差 ＝ %s" % (exact, exact))
        for n in (1, 3, 7):
            ActionChains(self.page.driver).send_keys(Keys.ENTER).perform()
            self.page.settle()
            self.assertEqual(self.description(),
                             "短冊 %d 本（Δx ＝ %s）：面積の和 Σ f(xₖ)Δx ＝ %s、F(b) − F(a) ＝ %s、差 ＝ %s" % ((n,) + table[n]))
        # A pan redraws, and says so too.
        ActionChains(self.page.driver).send_keys(Keys.ARROW_LEFT).perform()
        self.page.settle()
        self.assertTrue(self.description().startswith("短冊 15 本（"), self.description())

    def test_start_up_seven_and_255_strips_equal_the_native_pictures(self):
        width, height = self.page.image_size()
        centre = self.page.image_centre()
        origin = (centre[0] + ORIGIN_FROM_CENTRE[0], centre[1] + ORIGIN_FROM_CENTRE[1])
        self.assertEqual(self.page.axes_origin(), origin)
        with tempfile.TemporaryDirectory() as folder:
            pictures = export(width, height, [0, 7, 255], folder)
        # Enter draws the next count each time: 1, 3, 7; then 15 to 255.
        for n, enters in ((0, 0), (7, 3), (255, 5)):
            with self.subTest(n=n):
                for _ in range(enters):
                    ActionChains(self.page.driver).send_keys(Keys.ENTER).perform()
                self.page.settle()
                self.page.shot("figure-%d" % n)
                expect_figure(self, width, height, self.page.canvas_pixels(), pictures[n], origin, n)


if __name__ == "__main__":
    unittest.main()
