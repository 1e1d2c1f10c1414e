"""The page's window under the keyboard, the mouse and a finger, as on the
desktop: the button and Enter step the strips, the arrows pan (Shift ten
times as far), a Ctrl-drag or a touch drag moves the picture with the
pointer, a resize keeps the centre, 終了 ends the program, and an error shows
the message box while the program goes on."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from page import ORIGIN_FROM_CENTRE, SCALE, PageTest  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# Whether the page kept each key's default action from happening, as the
# key reached the page's end.
RECORD_DEFAULTS = """
    window.keyDefaults = [];
    addEventListener('keydown', function(e) { keyDefaults.push([e.key, e.defaultPrevented]); });
"""


class Input(PageTest):
    # Wide enough that a pan by 20 units still shows the axes.
    width, height = 2560, 1440

    def keys(self, *keys):
        chain = ActionChains(self.page.driver)
        for key in keys:
            chain.send_keys(key)
        chain.perform()
        self.page.settle()

    def shifted(self, key):
        ActionChains(self.page.driver).key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT).perform()
        self.page.settle()

    def origin(self):
        return self.page.axes_origin()

    def start_origin(self):
        centre = self.page.image_centre()
        return centre[0] + ORIGIN_FROM_CENTRE[0], centre[1] + ORIGIN_FROM_CENTRE[1]

    def drag(self, start, steps, ctrl=True):
        """Presses on the drawing at start, moves by each step, releases."""
        chain = ActionChains(self.page.driver)
        if ctrl:
            chain.key_down(Keys.CONTROL)
        chain.move_to_element_with_offset(self.page.canvas(), 0, 0)
        chain.move_by_offset(*self.from_canvas_centre(start)).click_and_hold()
        for step in steps:
            chain.move_by_offset(*step)
        chain.release()
        if ctrl:
            chain.key_up(Keys.CONTROL)
        chain.perform()
        self.page.settle()

    def from_canvas_centre(self, point):
        # Selenium places the pointer relative to an element's centre.
        size = self.page.canvas().size
        return point[0] - size["width"] // 2, point[1] - size["height"] // 2

    def test_the_button_and_enter_step_the_strips_without_moving_the_picture(self):
        start = self.origin()
        self.assertEqual(start, self.start_origin())
        self.assertEqual(self.page.caption(), "始め")
        self.page.begin_button().click()
        self.page.settle()
        self.assertEqual(self.page.caption(), "次")
        for _ in range(6):
            self.keys(Keys.ENTER)
        self.assertEqual(self.page.caption(), "次")
        self.keys(Keys.ENTER)
        self.assertEqual(self.page.caption(), "始め", "255 strips drawn, 1 comes next")
        self.assertEqual(self.origin(), start)
        self.page.shot("input-button")

    def test_arrows_pan_by_two_units_and_with_shift_by_twenty_and_the_page_keeps_them(self):
        self.page.run(RECORD_DEFAULTS)
        start = self.origin()
        step = 2 * SCALE
        for key, moved in ((Keys.ARROW_LEFT, (step, 0)), (Keys.ARROW_RIGHT, (0, 0)), (Keys.ARROW_UP, (0, step)),
                           (Keys.ARROW_UP, (0, 2 * step)), (Keys.ARROW_DOWN, (0, step)), (Keys.ARROW_DOWN, (0, 0))):
            self.keys(key)
            self.assertEqual(self.origin(), (start[0] + moved[0], start[1] + moved[1]))
        self.shifted(Keys.ARROW_LEFT)
        self.assertEqual(self.origin(), (start[0] + 10 * step, start[1]))
        self.page.shot("input-shift-left")
        self.shifted(Keys.ARROW_RIGHT)
        self.assertEqual(self.origin(), start)
        # Every pan redraws and so steps the strips: eight redraws from 1
        # go once round the cycle, back to 1.
        self.assertEqual(self.page.caption(), "始め")
        defaults = self.page.run("return keyDefaults")
        self.assertTrue(all(prevented for key, prevented in defaults if key.startswith("Arrow")), defaults)
        self.assertEqual(self.page.run("return [scrollX, scrollY]"), [0, 0])

    def test_a_ctrl_drag_moves_the_picture_with_the_pointer_and_a_plain_drag_does_not(self):
        start = self.origin()
        self.drag((100, 100), [(10, -5), (10, -5), (10, -10)])
        self.assertEqual(self.origin(), (start[0] + 30, start[1] - 20))
        self.drag((300, 300), [(40, 40)], ctrl=False)
        self.assertEqual(self.origin(), (start[0] + 30, start[1] - 20))
        self.page.shot("input-ctrl-drag")

    def test_a_finger_pans_as_the_ctrl_drag_does(self):
        start = self.origin()
        rect = self.page.run("var r = document.querySelector('canvas.image').getBoundingClientRect(); return [r.left, r.top]")
        touch = lambda kind, x, y: self.page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [] if kind == "touchEnd" else [{"x": rect[0] + x, "y": rect[1] + y, "id": 1}]})
        touch("touchStart", 200, 200)
        for x, y in ((210, 190), (230, 170), (250, 160)):
            touch("touchMove", x, y)
        touch("touchEnd", 0, 0)
        self.page.settle()
        self.assertEqual(self.origin(), (start[0] + 50, start[1] - 40))

    def test_tab_leaves_the_focus_on_the_one_tab_stop_and_enter_still_steps(self):
        self.page.run(RECORD_DEFAULTS)
        begin = self.page.begin_button()
        self.assertEqual(self.page.driver.switch_to.active_element, begin)
        self.keys(Keys.TAB)
        self.assertEqual(self.page.driver.switch_to.active_element, begin, "終了 is no tab stop")
        ActionChains(self.page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.page.driver.switch_to.active_element, begin)
        self.keys(Keys.ENTER)
        self.assertEqual(self.page.caption(), "次")
        self.assertTrue(all(prevented for key, prevented in self.page.run("return keyDefaults") if key in ("Tab", "Enter")))

    def test_a_resize_keeps_the_view_centred(self):
        """The viewport is the page's screen: on one too small for the
        figure at the start-up zoom the zoom is less, the view's centre
        still at the image's."""
        self.assertEqual(self.origin(), self.start_origin())
        for width, height, fits in ((1600, 900, True), (1024, 768, False), (2560, 1440, True)):
            self.page.set_viewport(width, height)
            self.page.wait_for("return document.documentElement.clientWidth == %d" % width)
            self.page.settle()
            self.assertEqual(self.page.run("return [innerWidth, innerHeight]"), [width, height])
            unit = self.page.unit()
            self.assertEqual(unit == SCALE, fits, "at %dx%d, %d pixels a unit" % (width, height, unit))
            centre = self.page.image_centre()
            self.assertEqual(self.origin(), (centre[0] - 6 * unit, centre[1] - 3 * unit), "at %dx%d" % (width, height))
        self.page.set_viewport(1024, 768)
        self.page.settle()
        self.page.shot("input-resized")

    def test_close_ends_the_program_and_the_page_offers_to_start_it_again(self):
        self.page.close_button().click()
        self.page.settle()
        self.assertTrue(self.page.run("return !document.getElementById('ended').hidden"))
        self.assertFalse(self.page.canvas().is_displayed())
        self.page.shot("input-ended")
        # Keys reach no window any more.
        self.keys(Keys.ARROW_LEFT)
        self.page.driver.find_element("id", "restart").click()
        self.page.wait_for("var c = document.querySelector('canvas.image'); return c && c.width > 0 && document.title")
        self.page.settle()
        self.assertEqual(self.origin(), self.start_origin())
        self.assertEqual(self.page.caption(), "始め")

    def test_an_error_shows_the_message_box_keeps_keys_from_the_window_and_the_program_goes_on(self):
        start = self.origin()
        chain = ActionChains(self.page.driver).key_down(Keys.CONTROL).move_to_element_with_offset(self.page.canvas(), 0, 0)
        chain.move_by_offset(*self.from_canvas_centre((100, 100))).click_and_hold().key_up(Keys.CONTROL).perform()
        # A step of the drag as far as 32 bits reach: the view's centre
        # would need a pixel beyond them.
        self.page.run("""
            var c = document.querySelector('canvas.image'), r = c.getBoundingClientRect();
            c.dispatchEvent(new PointerEvent('pointermove', {clientX: r.left - 2147483548, clientY: r.top + 100,
                isPrimary: true, pointerId: 1, pointerType: 'mouse', buttons: 1, bubbles: true}));
        """)
        self.page.settle()
        box = self.page.driver.find_element("id", "message-box")
        self.assertTrue(box.is_displayed())
        self.assertEqual(self.page.driver.find_element("id", "message-caption").text, "teisekibun")
        self.assertEqual(self.page.driver.find_element("id", "message-text").text, "範囲チェックエラー.")
        self.assertTrue(self.page.driver.find_element("css selector", "#message-box .stop").is_displayed())
        self.page.shot("input-error")
        self.keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
        ActionChains(self.page.driver).release().perform()
        self.keys(Keys.ENTER)
        self.assertFalse(box.is_displayed())
        self.assertEqual(self.origin(), start, "no key reached the window while the box was open")
        self.assertEqual(self.page.driver.switch_to.active_element, self.page.begin_button())
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.origin(), (start[0] + 2 * SCALE, start[1]))
        self.page.begin_button().click()
        self.page.settle()
        self.assertEqual(self.page.caption(), "次")


if __name__ == "__main__":
    unittest.main()
