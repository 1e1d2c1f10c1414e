"""A seeded stream of random keys, mouse and touch input, presses of the
button and resizes of the viewport, sent to the page as real input
through the browser's DevTools protocol. Afterwards no error got out
uncaught, every message box carried one of the program's error texts, and
the figure still draws.

TEISEKIBUN_SEED replays a stream (20261216 unless given); TEISEKIBUN_EVENTS
sets its length in input events: 1000 unless given, as in make test, and
3000 in make stress."""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from page import PageTest  # noqa: E402

SEED = int(os.environ.get("TEISEKIBUN_SEED", "20261216"))
EVENTS = int(os.environ.get("TEISEKIBUN_EVENTS", "1000"))

ERROR_TEXTS = {"整数のオーバーフロー.", "範囲チェックエラー.", "不正な浮動小数点数演算命令.", "0 による浮動小数点数除算.",
               "浮動小数点数のオーバーフロー."}

# Keys with their key, code, virtual-key code and text; none that the
# browser itself acts on.
KEYS = [
    ("ArrowLeft", "ArrowLeft", 0x25, ""), ("ArrowRight", "ArrowRight", 0x27, ""), ("ArrowUp", "ArrowUp", 0x26, ""),
    ("ArrowDown", "ArrowDown", 0x28, ""), ("Enter", "Enter", 0x0D, "\r"), ("Tab", "Tab", 0x09, ""),
    ("Escape", "Escape", 0x1B, ""), (" ", "Space", 0x20, " "), ("a", "KeyA", 0x41, "a"), ("7", "Digit7", 0x37, "7"),
    ("Shift", "ShiftLeft", 0x10, ""), ("Control", "ControlLeft", 0x11, ""),
]
# DevTools' modifier bits: Alt, Ctrl, Shift.
MODIFIERS = [0, 0, 0, 8, 2, 1, 10]
BUTTONS = [("left", 1), ("right", 2), ("middle", 4)]
NEXT = {0: 1, 1: 3, 3: 7, 7: 15, 15: 31, 31: 63, 63: 127, 127: 255, 255: 1}


def stream(seed, count):
    """The stream for a seed: count inputs, each one of the browser's input
    events, in runs that belong together (a key's press and release, a
    press, moves and release of a button, a touch). Positions are fractions
    of the drawing's rectangle, up to 5 % beyond it except on the right,
    where 終了 would end the program."""
    rng = random.Random(seed)
    where = lambda: (rng.uniform(-0.05, 0.999), rng.uniform(-0.05, 1.05))
    events = []
    while len(events) < count:
        roll = rng.random()
        if roll < 0.4:
            key = rng.choice(KEYS)
            modifiers = rng.choice(MODIFIERS)
            # Alt with an arrow and Ctrl with a letter are the browser's
            # shortcuts (back, forward, reload), not the window's.
            modifiers &= ~1
            if key[3].isalnum():
                modifiers &= ~2
            events.append(("key down", key, modifiers))
            events += [("key repeat", key, modifiers)] * rng.choice((0, 0, 0, 1, 3))
            events.append(("key up", key, modifiers))
        elif roll < 0.8:
            button = rng.choice(BUTTONS)
            modifiers = rng.choice(MODIFIERS)
            clicks = 2 if rng.random() < 0.15 else 1
            events.append(("mouse down", button, modifiers, where(), 1))
            events += [("mouse move", button, 0, where(), 0) for _ in range(rng.randint(0, 8))]
            events.append(("mouse up", button, 0, where(), 1))
            if clicks == 2:
                events += [("mouse down", button, modifiers, events[-1][3], 2), ("mouse up", button, 0, events[-1][3], 2)]
        elif roll < 0.88:
            events.append(("touch down", where()))
            events += [("touch move", where()) for _ in range(rng.randint(0, 5))]
            events.append(("touch up",))
        elif roll < 0.96:
            events.append(("press",))
        else:
            events.append(("resize", rng.randint(320, 2560), rng.randint(240, 1440)))
    return events


class Stream(PageTest):
    def cdp(self, command, **params):
        return self.page.driver.execute_cdp_cmd(command, params)

    def rects(self):
        return self.page.run("""
            var r = function(e) { var b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
            return [r(document.querySelector('canvas.image')), r(document.querySelector('button.default'))];
        """)

    def send(self, event, canvas, button):
        kind = event[0]
        at = lambda p: dict(x=canvas[0] + p[0] * canvas[2], y=canvas[1] + p[1] * canvas[3])
        if kind.startswith("key"):
            key, code, vk, text = event[1]
            sent = dict(key=key, code=code, windowsVirtualKeyCode=vk, modifiers=event[2])
            if kind == "key up":
                sent["type"] = "keyUp"
            else:
                sent.update(type="keyDown" if text else "rawKeyDown", autoRepeat=kind == "key repeat")
                if text:
                    sent["text"] = text
            self.cdp("Input.dispatchKeyEvent", **sent)
        elif kind.startswith("mouse"):
            (name, bit), modifiers, p, clicks = event[1:]
            kinds = {"mouse down": "mousePressed", "mouse move": "mouseMoved", "mouse up": "mouseReleased"}
            self.cdp("Input.dispatchMouseEvent", type=kinds[kind], button=name, buttons=0 if kind == "mouse up" else bit,
                     clickCount=clicks, modifiers=modifiers, **at(p))
        elif kind.startswith("touch"):
            kinds = {"touch down": "touchStart", "touch move": "touchMove", "touch up": "touchEnd"}
            self.cdp("Input.dispatchTouchEvent", type=kinds[kind], touchPoints=[] if kind == "touch up" else [dict(id=1, **at(event[1]))])
        elif kind == "press":
            self.page.begin_button().click()
        elif kind == "resize":
            self.cdp("Emulation.setDeviceMetricsOverride", width=event[1], height=event[2], deviceScaleFactor=1, mobile=False)

    def drawn_count(self):
        """The strip count of the last figure, from its text for screen readers."""
        words = self.page.run("return document.querySelector('canvas.image').getAttribute('aria-label')")
        return int(words.split()[1])

    def answer_message_boxes(self, boxes):
        text = self.page.run("var b = document.getElementById('message-box'); return b.open ? "
                             "document.getElementById('message-text').textContent : null")
        while text is not None:
            boxes.append(text)
            self.page.run("document.getElementById('message-ok').click()")
            self.page.settle()
            text = self.page.run("var b = document.getElementById('message-box'); return b.open ? "
                                 "document.getElementById('message-text').textContent : null")

    def test_a_seeded_stream_leaves_no_uncaught_error_and_the_figure_drawable(self):
        self.page.run("""
            window.uncaught = [];
            addEventListener('error', function(e) { uncaught.push(String(e.message)); });
            addEventListener('unhandledrejection', function(e) { uncaught.push(String(e.reason)); });
        """)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        events = stream(SEED, EVENTS)
        replay = "replay with TEISEKIBUN_SEED=%d TEISEKIBUN_EVENTS=%d" % (SEED, EVENTS)
        boxes = []
        canvas, button = self.rects()
        for index, event in enumerate(events):
            self.send(event, canvas, button)
            if event[0] == "resize" or index % 100 == 99:
                self.page.settle()
                self.answer_message_boxes(boxes)
                self.assertEqual(self.page.run("return uncaught"), [], "after event %d, %s" % (index, replay))
                self.assertTrue(self.page.run("return document.getElementById('ended').hidden"), "the program ended")
                canvas, button = self.rects()
        self.cdp("Emulation.clearDeviceMetricsOverride")
        self.page.settle()
        self.answer_message_boxes(boxes)
        self.assertEqual(set(boxes) - ERROR_TEXTS, set(), replay)
        # The figure still draws: each press draws the next count of the
        # cycle, whatever the stream left.
        drawn = self.drawn_count()
        for _ in range(9):
            self.page.begin_button().click()
            self.page.settle()
            self.assertFalse(self.page.run("return document.getElementById('message-box').open"), replay)
            self.assertEqual(self.drawn_count(), NEXT[drawn], replay)
            drawn = NEXT[drawn]
        self.assertEqual(self.page.run("return uncaught"), [], replay)
        self.page.shot("stream-end")
        print("%d events, %d message boxes" % (len(events), len(boxes)), file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
