"""The page in the engine TEISEKIBUN_ENGINE names (chromium, firefox or
webkit), as a pupil's tablet or Chromebook and a teacher use it: the
figures against the native build's, the keys, the Ctrl-drag and a finger,
the print, the browser's own shortcuts and menu, the
message box with and without the browser's modal dialog, a shorter run
of the seeded stream of input (TEISEKIBUN_ENGINE_EVENTS long, 300 unless
given) and the page's own policy refusing what it does not name; after
each test no request has left the page and the console shows
no error.

One browser serves all but the stream, which has one of its own."""

import base64
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from engines import ENGINES  # noqa: E402
from page import ORIGIN_FROM_CENTRE, PAGE, SCALE, SHOTS, export  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from test_figure import expect_figure  # noqa: E402
from test_stream import ERROR_TEXTS, NEXT, SEED, stream  # noqa: E402

ENGINE = os.environ.get("TEISEKIBUN_ENGINE", "chromium")
# The seeded stream's length here: Chromium runs it at full length in
# test_stream.py, through its own protocol.
EVENTS = int(os.environ.get("TEISEKIBUN_ENGINE_EVENTS", "300"))
TITLE = "定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)　（原始関数の変化量）"

# Each key's press as the page saw it, at the end of its way through the
# page: whether the page kept the browser's default, and the element it was
# aimed at. The test keeps every default itself afterwards, so that no
# shortcut acts on the test's browser.
RECORD_KEYS = """
    window.keysSeen = [];
    addEventListener('keydown', function(e) {
        keysSeen.push([e.key, e.defaultPrevented, e.target.tagName]);
        e.preventDefault();
    });
    window.menusSeen = [];
    addEventListener('contextmenu', function(e) {
        menusSeen.push([e.target.tagName, e.defaultPrevented]);
        e.preventDefault();
    });
    return 0;
"""

CANVAS_PIXELS = """
    var c = document.querySelector(arguments[0]);
    var source = c;
    if (c.tagName == 'IMG') {
        source = document.createElement('canvas');
        source.width = c.naturalWidth;
        source.height = c.naturalHeight;
        source.getContext('2d').drawImage(c, 0, 0);
    }
    var bytes = source.getContext('2d').getImageData(0, 0, source.width, source.height).data;
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
        s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return [source.width, source.height, btoa(s)];
"""

AXES_ORIGIN = """
    var c = document.querySelector('canvas.image');
    var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    var columns = new Uint32Array(c.width), rows = new Uint32Array(c.height), clear = 0;
    for (var y = 0, i = 0; y < c.height; ++y)
        for (var x = 0; x < c.width; ++x, i += 4) {
            if (d[i + 3] < 255) ++clear;
            if (!d[i] && !d[i + 1] && !d[i + 2]) { ++columns[x]; ++rows[y]; }
        }
    var best = function(a) { var k = 0; for (var j = 1; j < a.length; ++j) if (a[j] > a[k]) k = j; return k; };
    return [best(columns), best(rows), clear];
"""

# A step of a drag on the drawing as far as 32 bits reach: the view's
# centre would need a pixel beyond them. WebKit holds an event's
# coordinates in 26 bits: there the origin overflows after 64 such drags.
FAILING_DRAG_STEP = """
    var c = document.querySelector('canvas.image'), r = c.getBoundingClientRect();
    c.dispatchEvent(new PointerEvent('pointermove', {clientX: r.left - 2147483548, clientY: r.top + 100,
        isPrimary: true, pointerId: 1, pointerType: 'mouse', buttons: 1, bubbles: true}));
    return document.getElementById('message-box').hasAttribute('open');
"""
ERRORS = ("範囲チェックエラー.", "整数のオーバーフロー.")


# The stream's keys as WebDriver's, and its modifier bits (DevTools':
# Alt 1, Ctrl 2, Shift 8) as keys held.
STREAM_KEYS = {"ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT, "ArrowUp": Keys.ARROW_UP,
               "ArrowDown": Keys.ARROW_DOWN, "Enter": Keys.ENTER, "Tab": Keys.TAB, "Escape": Keys.ESCAPE, " ": Keys.SPACE,
               "Shift": Keys.SHIFT, "Control": Keys.CONTROL}
STREAM_MODIFIERS = ((1, Keys.ALT), (2, Keys.CONTROL), (8, Keys.SHIFT))


def key_source(ticks):
    return {"type": "key", "id": "keyboard", "actions": ticks}


def pointer_source(ticks, kind="mouse"):
    return {"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": ticks}


def pause():
    return {"type": "pause", "duration": 0}


def presses(*keys):
    """Each key pressed and released in turn; a tuple is a chord."""
    ticks = []
    for key in keys:
        chord = key if isinstance(key, tuple) else (key,)
        ticks += [{"type": "keyDown", "value": k} for k in chord]
        ticks += [{"type": "keyUp", "value": k} for k in reversed(chord)]
    return [key_source(ticks)]


def drag(start, steps, kind="mouse", button=0, ctrl=False, release=True):
    """A press at start (viewport pixels), moves by each step, a release."""
    x, y = start
    pointer = [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0},
               {"type": "pointerDown", "button": button}]
    for dx, dy in steps:
        x, y = x + dx, y + dy
        pointer.append({"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0})
    if release:
        pointer.append({"type": "pointerUp", "button": button})
    sources = [pointer_source(pointer, kind)]
    if ctrl:
        keys = [{"type": "keyDown", "value": Keys.CONTROL}] + [pause()] * (len(pointer) - 1)
        keys.append({"type": "keyUp", "value": Keys.CONTROL})
        sources[0]["actions"].append(pause())
        sources.append(key_source(keys))
    return sources


class Engine(unittest.TestCase):
    width, height = 1280, 800

    @classmethod
    def setUpClass(cls):
        if not PAGE or not os.path.exists(PAGE):
            raise RuntimeError("TEISEKIBUN_PAGE names no page: " + PAGE)
        cls.engine = ENGINES[ENGINE](cls.width, cls.height)
        try:
            cls.engine.check_recording()
        except Exception:
            cls.engine.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.engine.close()

    def setUp(self):
        self.engine.set_viewport(self.width, self.height)
        self.start()

    def tearDown(self):
        errors, requests = (self.not_the_probe(records) for records in self.engine.take_records())
        page = "file://" + os.path.abspath(PAGE)
        self.assertEqual(errors, [], "the console shows errors")
        self.assertEqual([r for r in requests if r != page and not r.startswith("data:")], [], "the page made requests")

    @staticmethod
    def not_the_probe(records):
        return [record for record in records if "teisekibun-probe" not in record]

    def start(self):
        self.engine.open_blank()
        self.engine.open("file://" + os.path.abspath(PAGE))
        self.engine.wait_for("var c = document.querySelector('canvas.image'); return c && c.width > 0 && document.title")
        self.settle()

    def settle(self):
        self.engine.run("return 0")
        self.engine.after_frames(2)

    def perform(self, sources):
        self.engine.perform(sources)
        self.settle()

    def run_js(self, script, *args):
        return self.engine.run(script, *args)

    def canvas_rect(self):
        return self.run_js("var r = document.querySelector('canvas.image').getBoundingClientRect(); "
                           "return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)]")

    def pixels(self, selector="canvas.image"):
        width, height, data = self.run_js(CANVAS_PIXELS, selector)
        return width, height, base64.b64decode(data)

    def origin(self):
        """Where the axes cross, and how many pixels of the canvas the bitmap leaves undrawn."""
        x, y, clear = self.run_js(AXES_ORIGIN)
        return (x, y), clear

    def rule_origin(self):
        """Where the figure's centre rule puts the axes' crossing right after start-up."""
        w, h = self.run_js("var c = document.querySelector('canvas.image'); return [c.width, c.height]")
        return w // 2 + ORIGIN_FROM_CENTRE[0], h // 2 + ORIGIN_FROM_CENTRE[1]

    def shot(self, name):
        path = os.path.join(SHOTS, "%s-%s.png" % (ENGINE, name))
        self.engine.screenshot(path)
        return path

    def test_start_up_seven_and_255_strips_equal_the_native_pictures(self):
        width, height = self.run_js("var c = document.querySelector('canvas.image'); return [c.width, c.height]")
        origin = self.rule_origin()
        self.assertEqual(self.origin(), (origin, 0))
        with tempfile.TemporaryDirectory() as folder:
            pictures = export(width, height, [0, 7, 255], folder)
        for n, enters in ((0, 0), (7, 3), (255, 5)):
            with self.subTest(n=n):
                if enters:
                    self.perform(presses(*[Keys.ENTER] * enters))
                expect_figure(self, width, height, self.pixels(), pictures[n], origin, n)
        self.shot("figure-255")

    def test_keys_a_ctrl_drag_and_a_finger_pan_and_the_button_steps(self):
        start, _ = self.origin()
        step = 2 * SCALE
        # Shift pans ten times as far: ten steps back bring the picture home.
        for keys, moved in (((Keys.ARROW_LEFT,), (step, 0)), ((Keys.ARROW_UP, Keys.ARROW_UP), (step, 2 * step)),
                            (((Keys.SHIFT, Keys.ARROW_LEFT),) + (Keys.ARROW_RIGHT,) * 10, (step, 2 * step)),
                            ((Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_RIGHT), (0, 0))):
            self.perform(presses(*keys))
            self.assertEqual(self.origin()[0], (start[0] + moved[0], start[1] + moved[1]), keys)
        left, top, _, _ = self.canvas_rect()
        self.perform(drag((left + 100, top + 100), [(10, -5), (10, -5), (10, -10)], ctrl=True))
        self.assertEqual(self.origin()[0], (start[0] + 30, start[1] - 20), "the Ctrl-drag")
        self.perform(drag((left + 300, top + 300), [(40, 40)]))
        self.assertEqual(self.origin()[0], (start[0] + 30, start[1] - 20), "a plain drag moves nothing")
        if self.engine.touches:
            self.perform(drag((left + 200, top + 200), [(10, -10), (20, -20), (20, -10)], kind="touch"))
            self.assertEqual(self.origin()[0], (start[0] + 80, start[1] - 60), "a finger")
        before = self.drawn_count()
        button = self.run_js("var r = document.querySelector('button.default').getBoundingClientRect(); "
                             "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]")
        self.perform(drag(button, []))
        self.assertEqual(self.drawn_count(), NEXT[before], "a click on the button draws the next count")
        self.assertEqual(self.run_js("return [scrollX, scrollY]"), [0, 0])

    def test_the_page_keeps_only_the_keys_that_would_move_it_and_the_browser_its_shortcuts(self):
        self.run_js(RECORD_KEYS)
        start, _ = self.origin()
        kept = [Keys.ARROW_RIGHT, Keys.ARROW_LEFT, Keys.SPACE, Keys.PAGE_DOWN, Keys.PAGE_UP, Keys.END, Keys.HOME,
                Keys.TAB, Keys.ENTER]
        self.perform(presses(*kept))
        seen = self.run_js("return keysSeen")
        self.assertEqual([key for key, prevented, _ in seen if not prevented], [], seen)
        self.assertEqual(seen[-1][2], "BUTTON", "Enter went to the focused button")
        # The browser's: print, zoom, reload, close, back, the function keys;
        # the window's key handler sees them all the same, and Ctrl with
        # an arrow still pans.
        self.run_js("keysSeen = []; return 0")
        shortcuts = [(Keys.CONTROL, "p"), (Keys.CONTROL, "+"), (Keys.CONTROL, "-"), (Keys.CONTROL, "0"),
                     (Keys.CONTROL, "r"), (Keys.CONTROL, "w"), (Keys.META, "p"), (Keys.ALT, Keys.ARROW_LEFT),
                     Keys.F5, Keys.F11, Keys.F12, (Keys.CONTROL, Keys.ARROW_LEFT)]
        self.perform(presses(*shortcuts))
        seen = self.run_js("return keysSeen")
        self.assertEqual([k for k in seen if k[1]], [], "the page kept a shortcut from the browser")
        self.assertEqual(len([k for k in seen if k[0] not in ("Control", "Meta", "Alt")]), len(shortcuts), seen)
        self.assertEqual(self.origin()[0], (start[0] + 2 * 2 * SCALE, start[1]), "Alt and Ctrl with the left arrow pan")

    def lift(self, keys=(Keys.CONTROL, Keys.SHIFT, Keys.ALT)):
        """Releases the mouse's buttons and the keys; WebKitWebDriver's
        release of the input state leaves them held."""
        self.engine.perform([pointer_source([{"type": "pointerUp", "button": b} for b in (0, 1, 2)]),
                             key_source([{"type": "keyUp", "value": k} for k in keys] + [pause()] * (3 - len(keys)))])

    def drawn_count(self):
        return int(self.run_js("return document.querySelector('canvas.image').getAttribute('aria-label')").split()[1])

    def test_the_print_shows_the_title_and_the_figure_on_white_a4_across_without_buttons(self):
        self.perform(presses(Keys.ENTER, Keys.ENTER, Keys.ENTER))
        self.run_js("dispatchEvent(new Event('beforeprint')); return 0")
        self.assertEqual(self.run_js("return document.getElementById('print-title').textContent"), TITLE)
        shown = self.pixels()
        self.assertEqual(self.pixels("#print-figure"), shown, "the printed figure is the drawing as shown")
        if not self.engine.prints:
            return
        pdf = self.engine.print_pdf()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "print.pdf")
            with open(path, "wb") as out:
                out.write(pdf)
            info = subprocess.run(["pdfinfo", path], check=True, stdout=subprocess.PIPE, text=True).stdout
            self.assertIn("Pages:           1\n", info)
            size = [line for line in info.splitlines() if line.startswith("Page size:")][0].split()
            self.assertAlmostEqual(float(size[2]), 842, delta=2, msg=info)
            self.assertAlmostEqual(float(size[4]), 595, delta=2, msg=info)
            png = os.path.join(SHOTS, "%s-printed" % ENGINE)
            subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", path, png], check=True)
            text = subprocess.run(["pdftotext", path, "-"], check=True, stdout=subprocess.PIPE, text=True).stdout
        self.assertIn("定積分", text)
        self.assertNotIn("終了", text, "a button went to paper")
        self.assertNotIn("始め", text)
        page = subprocess.run(["convert", png + ".png", "-format", "%[fx:mean]|%[pixel:p{2,2}]", "info:"], check=True,
                              stdout=subprocess.PIPE, text=True).stdout.split("|")
        self.assertIn(page[1], ("white", "srgb(255,255,255)", "gray(255)"), "the sheet's corner")
        self.assertLess(float(page[0]), 0.995, "the sheet shows the figure")

    def check_message_box(self, native):
        left, top, _, _ = self.canvas_rect()
        self.lift()
        for _ in range(100):
            self.engine.perform_held(drag((left + 100, top + 100), [], ctrl=True, release=False))
            if self.run_js(FAILING_DRAG_STEP):
                break
            self.lift()
        self.settle()
        self.assertEqual(self.run_js("return document.getElementById('message-box').hasAttribute('open')"), True,
                         "after %d drags, %d strips drawn, at %s" % (_ + 1, self.drawn_count(), self.canvas_rect()))
        self.assertIn(self.run_js("return document.getElementById('message-text').textContent"), ERRORS)
        self.lift()
        self.settle()
        self.assertEqual(self.run_js("return [document.getElementById('message-caption').textContent, "
                                     "document.activeElement.id]"), ["teisekibun", "message-ok"])
        self.shot("message-box" if native else "message-box-without-dialog")
        # Nothing reaches the window while the box is open: not the keys,
        # not Tab, not a click on its button.
        drawn = self.drawn_count()
        button = self.run_js("var r = document.querySelector('button.default').getBoundingClientRect(); "
                             "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]")
        self.perform(presses(Keys.ARROW_LEFT, Keys.TAB, Keys.ARROW_LEFT))
        self.perform(drag(button, []))
        self.assertEqual(self.drawn_count(), drawn, "the window's button was pressed through the box")
        self.assertEqual(self.run_js("return document.activeElement.id"), "message-ok")
        self.perform(presses(Keys.ENTER))
        self.assertEqual(self.run_js("return document.getElementById('message-box').hasAttribute('open')"), False)
        self.assertEqual(self.drawn_count(), drawn, "no key reached the window while the box was open")
        # Enter draws the next count in place, where in WebKit a pan would
        # overflow again.
        self.perform(presses(Keys.ENTER))
        self.engine.wait_for("return document.getElementById('message-box').hasAttribute('open') || "
                             "document.querySelector('canvas.image').getAttribute('aria-label').split(' ')[1] == %d"
                             % NEXT[drawn], timeout=5)
        if self.run_js("return document.getElementById('message-box').hasAttribute('open')"):
            # In WebKit the view has gone so far that drawing fails too.
            self.assertEqual(ENGINE, "webkit")
            self.assertIn(self.run_js("return document.getElementById('message-text').textContent"), ERRORS)
        else:
            self.assertEqual(self.drawn_count(), NEXT[drawn], "the window takes keys again")

    def test_an_error_shows_the_message_box_which_keeps_every_input_from_the_window(self):
        self.check_message_box(native=True)

    def test_without_the_browsers_modal_dialog_the_box_still_keeps_every_input_from_the_window(self):
        self.run_js("delete HTMLDialogElement.prototype.showModal; delete HTMLDialogElement.prototype.close; return 0")
        self.check_message_box(native=False)
        self.assertEqual(self.run_js("var b = document.getElementById('message-box'); "
                                     "return document.getElementById('message-veil').hidden == !b.hasAttribute('open')"), True,
                         "the veil lies over the page exactly while the box is open")

    def answer_message_boxes(self, boxes):
        while self.run_js("return document.getElementById('message-box').hasAttribute('open')"):
            boxes.append(self.run_js("return document.getElementById('message-text').textContent"))
            self.run_js("document.getElementById('message-ok').click(); return 0")
            self.settle()

    def test_a_seeded_stream_of_input_leaves_no_uncaught_error_and_the_figure_drawable(self):
        """A shorter run of Chromium's stream (test_stream.py) of keys, mouse,
        touch, presses of the button and resizes, as WebDriver sends them, at
        points of the drawing kept inside the viewport."""
        self.run_js("window.uncaught = []; addEventListener('error', function(e) { uncaught.push(String(e.message)); }); return 0")
        events = stream(SEED, EVENTS)
        replay = "replay with TEISEKIBUN_SEED=%d TEISEKIBUN_ENGINE_EVENTS=%d" % (SEED, EVENTS)
        boxes = []
        held = lambda modifiers: [key for bit, key in STREAM_MODIFIERS if modifiers & bit]
        # WebKitWebDriver holds a right button down for good once pressed.
        buttons = {"left": 0, "middle": 1, "right": 0 if ENGINE == "webkit" else 2}
        view = (self.width, self.height)
        canvas = self.canvas_rect()

        def point(p):
            return (min(max(int(canvas[0] + p[0] * canvas[2]), 0), view[0] - 1),
                    min(max(int(canvas[1] + p[1] * canvas[3]), 0), view[1] - 1))

        # The modifiers held with the mouse's press, or None between presses.
        pressed = None
        for index, event in enumerate(events):
            kind = event[0]
            if kind == "key down":
                chord = held(event[2]) + [STREAM_KEYS.get(event[1][0], event[1][0])]
                self.engine.perform([key_source([{"type": "keyDown", "value": k} for k in chord] +
                                                [{"type": "keyUp", "value": k} for k in reversed(chord)])])
            elif kind == "mouse down":
                (name, _), modifiers, p, _ = event[1:]
                x, y = point(p)
                pointer = [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
                           {"type": "pointerDown", "button": buttons[name]}]
                pressed = held(modifiers)
                keys = [{"type": "keyDown", "value": k} for k in pressed]
                sources = [pointer_source([pause()] * len(keys) + pointer)]
                if keys:
                    sources.append(key_source(keys + [pause()] * len(pointer)))
                self.engine.perform_held(sources)
            elif kind == "mouse move" and pressed is not None:
                x, y = point(event[3])
                self.engine.perform_held([pointer_source([{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"}])])
            elif kind == "mouse up" and pressed is not None:
                self.lift(pressed)
                pressed = None
            elif kind == "touch down" and self.engine.touches:
                x, y = point(event[1])
                self.engine.perform(drag((x, y), [(3, -3)], kind="touch"))
            elif kind == "press":
                self.run_js("document.querySelector('button.default').click(); return 0")
            elif kind == "resize":
                view = (min(event[1], 1920), min(event[2], 1080))
                self.engine.set_viewport(*view)
            if index % 50 == 49 or kind == "resize":
                self.settle()
                self.answer_message_boxes(boxes)
                self.assertEqual(self.run_js("return uncaught"), [], "after event %d, %s" % (index, replay))
                self.assertTrue(self.run_js("return document.getElementById('ended').hidden"), "the program ended")
                canvas = self.canvas_rect()
        self.lift()
        self.engine.release()
        self.engine.set_viewport(self.width, self.height)
        self.settle()
        self.answer_message_boxes(boxes)
        self.assertEqual(set(boxes) - ERROR_TEXTS, set(), replay)
        # Each press draws the next count of the cycle, whatever the stream left.
        drawn = self.drawn_count()
        for _ in range(9):
            self.run_js("document.querySelector('button.default').click(); return 0")
            self.settle()
            self.assertFalse(self.run_js("return document.getElementById('message-box').hasAttribute('open')"), replay)
            self.assertEqual(self.drawn_count(), NEXT[drawn], replay)
            drawn = NEXT[drawn]
        self.assertEqual(self.run_js("return uncaught"), [], replay)

    def test_the_browsers_menu_on_the_drawing_offers_the_figure_except_in_a_ctrl_drag(self):
        self.run_js(RECORD_KEYS)
        left, top, _, _ = self.canvas_rect()
        self.perform(drag((left + 300, top + 300), [], button=2))
        self.perform(drag((left + 300, top + 300), [], button=2, ctrl=True))
        self.assertEqual(self.run_js("return menusSeen"), [["CANVAS", False], ["CANVAS", True]])
        self.engine.forget_input()
        if not self.engine.touches:
            return
        # A finger held still lays the figure's picture over the drawing
        # for the browser's menu of an image; the next press takes it away.
        shown = self.pixels()
        self.engine.perform_held(drag((left + 300, top + 300), [], kind="touch", release=False))
        self.engine.wait_for("return document.getElementById('figure-copy')", timeout=5)
        self.engine.wait_for("return document.getElementById('figure-copy').complete", timeout=5)
        self.assertEqual(self.pixels("#figure-copy"), shown)
        self.assertEqual(self.run_js("var r = document.getElementById('figure-copy').getBoundingClientRect(); "
                                     "return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)]"),
                         self.canvas_rect())
        self.engine.release()
        self.perform(drag((left + 300, top + 300), [(5, 0)], kind="touch"))
        self.assertIsNone(self.run_js("return document.getElementById('figure-copy')"))

    def test_the_pages_policy_refuses_a_script_a_picture_and_a_connection_it_does_not_name(self):
        # Each refusal is reported to the page. (Chromium's record of
        # requests holds the refused picture too, marked refused there.)
        refused = self.run_js("""
            var seen = [];
            document.addEventListener('securitypolicyviolation', function(e) { seen.push(e.effectiveDirective); });
            var script = document.createElement('script');
            script.textContent = 'window.teisekibunInjected = true;';
            document.head.appendChild(script);
            new Image().src = 'http://teisekibun-probe.invalid/refused.png';
            var connection = fetch('http://teisekibun-probe.invalid/refused').then(function() { return 'fetched'; },
                                                                                  function() { return 'refused'; });
            return connection.then(function(fetched) {
                return new Promise(function(done) {
                    var end = Date.now() + 5000;
                    (function wait() {
                        if (seen.length >= 3 || Date.now() > end) done([seen.sort(), fetched, !!window.teisekibunInjected]);
                        else setTimeout(wait, 20);
                    })();
                });
            });""")
        self.assertEqual(refused, [["connect-src", "img-src", "script-src-elem"], "refused", False])
        # The engines that print a refusal to the console say it is the
        # policy's.
        errors, _ = self.engine.take_records()
        self.assertEqual([e for e in errors if "Content Security Policy" not in e.replace("-", " ")], [])


class Stream(Engine):
    """The seeded stream in a browser of its own, so that what its driver
    may leave held reaches no other test."""


STREAM_TEST = "test_a_seeded_stream_of_input_leaves_no_uncaught_error_and_the_figure_drawable"


def load_tests(loader, tests, pattern):
    suite = unittest.TestSuite(Engine(name) for name in loader.getTestCaseNames(Engine) if name != STREAM_TEST)
    suite.addTest(Stream(STREAM_TEST))
    return suite


if __name__ == "__main__":
    unittest.main()
