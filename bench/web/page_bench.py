#!/usr/bin/python3
"""The page against the Linux build, in one run on one machine.

page_bench.py WEB_BUILD FIGURE_BENCH [ENGINE...]

In each engine (chromium, firefox and webkit unless named):
- the redraw at 255 strips in the page against figure_bench's Redraw/255,
  both on a drawing area of 1784 x 1037;
- one Ctrl-drag step in the page, from the pointer event to the canvas
  holding the new bitmap, against the page's redraw alone;
- the time from navigation to the first figure on the canvas;
- on a full-HD page at device pixel ratios 1.5 and 2 (WebKitGTK at 2
  alone), the figure at 255 strips drawn on the page's bitmap, in device
  pixels, against figure_ratio_bench (beside FIGURE_BENCH) drawing it on
  an image of the same pixels and pixels per inch. Both draw the figure
  as it is first shown, where the redraws above, from the start-up view,
  add the redraw's shift to it once more and draw it further left, cut.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
from engines import ENGINES  # noqa: E402

STARTS = 10
# Runs of each measurement, of which the fastest counts, on either side.
RUNS = 10
RATIOS = (1.5, 2)

# Records when the drawing's canvas first gets the bitmap, from the start of
# the navigation.
FIRST_FIGURE = """
    (function() {
        var put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function() {
            if (!window.firstFigure && this.canvas.classList.contains('image'))
                window.firstFigure = performance.now();
            return put.apply(this, arguments);
        };
    })();
"""

# Moves of a drag under way, as pointer events on the canvas at (501, 499)
# and (499, 501) in turn, each followed by the page's canvas update.
DRAG_STEPS = """
    var count = arguments[0], withUpdate = arguments[1];
    var canvas = document.querySelector('canvas.image'), r = canvas.getBoundingClientRect();
    _bench_start_drag();
    var start = performance.now();
    for (var i = 0; i < count; ++i) {
        var step = i % 2 ? -1 : 1;
        canvas.dispatchEvent(new PointerEvent('pointermove', {clientX: r.left + 500 + step, clientY: r.top + 500 - step,
            isPrimary: true, pointerId: 1, pointerType: 'mouse', ctrlKey: true, buttons: 1}));
        if (withUpdate)
            WebDom.frame();
    }
    return (performance.now() - start) / count;
"""


def repetitions(command):
    """A Google benchmark's repetitions, in milliseconds, by the run's name."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(command + ["--benchmark_out=" + out.name, "--benchmark_out_format=json",
                                  "--benchmark_repetitions=%d" % RUNS],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        report = json.load(out)
    times = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "iteration":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
            times.setdefault(b["run_name"], []).append(b["real_time"] * scale)
    return times


def native(figure_bench):
    """figure_bench's repetitions of Redraw/255 and DragStep."""
    times = repetitions([figure_bench, "--benchmark_filter=Redraw/255|DragStep"])
    return times["Redraw/255"], times["DragStep"]


def native_figures(figure_ratio_bench, images):
    """figure_ratio_bench's repetitions for each image, WxH@PPI."""
    times = repetitions([figure_ratio_bench] + sorted(images))
    return {name.split("/", 1)[1]: runs for name, runs in times.items()}


def runs_of(browser, script, *args):
    return [browser.run(script, *args) for _ in range(RUNS)]


def page_at_ratios(engine_name, web_build):
    """The figure at 255 strips on a full-HD page at each ratio the
    engine's driver sets, by the bitmap's WxH@PPI."""
    kind = ENGINES[engine_name]
    results = {}
    for ratio in RATIOS:
        if ratio != int(ratio) and not kind.fractional_ratios:
            continue
        with kind(1920, 1080, ratio=ratio) as b:
            b.set_viewport(1920, 1080)
            b.open("file://" + os.path.abspath(os.path.join(web_build, "bench", "web", "web_bench.html")))
            b.wait_for("try { return _bench_image_width() > 0; } catch (e) { return false; }")
            size = b.run("return [_bench_bitmap_width(), _bench_bitmap_height(), _bench_pixels_per_inch(), _bench_scale()]")
            b.run("return _bench_figure(255, 100)")
            figure = runs_of(b, "return _bench_figure(255, 100)")
            results[ratio] = ("%dx%d@%d" % tuple(size[:3]), size[3], figure)
    return results


def page(engine_name, web_build):
    with ENGINES[engine_name](1920, 1080, preload=FIRST_FIGURE) as b:
        b.set_viewport(1920, 1080)
        b.open("file://" + os.path.abspath(os.path.join(web_build, "bench", "web", "web_bench.html")))
        # The hooks are there before the program is running.
        b.wait_for("try { return _bench_image_width() > 0; } catch (e) { return false; }")
        size = b.run("return [_bench_image_width(), _bench_image_height()]")
        if size != [1784, 1037]:
            sys.exit("page_bench.py: the drawing area in %s is %d x %d, not 1784 x 1037" % (engine_name, size[0], size[1]))
        bitmap = b.run("return _bench_bitmap_pixels()")
        # Enough rounds first for the engine to have compiled the code fully.
        b.run("return _bench_redraw(255, 100)")
        redraw = runs_of(b, "return _bench_redraw(255, 100)")
        b.run(DRAG_STEPS, 200, True)
        drag = runs_of(b, DRAG_STEPS, 200, True)
        drag_alone = runs_of(b, DRAG_STEPS, 200, False)

        starts = []
        for _ in range(STARTS):
            b.open_blank()
            b.open("file://" + os.path.abspath(os.path.join(web_build, "teisekibun.html")))
            starts.append(b.wait_for("return window.firstFigure"))
    return redraw, drag, drag_alone, starts, bitmap


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: page_bench.py WEB_BUILD FIGURE_BENCH [ENGINE...]")
    engines = sys.argv[3:] or list(ENGINES)
    figure_ratio_bench = os.path.join(os.path.dirname(sys.argv[2]), "figure_ratio_bench")
    # The native side before and after the pages', so that both see the
    # same stretch of the machine's load.
    before = native(sys.argv[2])
    pages = {name: page(name, sys.argv[1]) for name in engines}
    at_ratios = {name: page_at_ratios(name, sys.argv[1]) for name in engines}
    after = native(sys.argv[2])
    images = {image for results in at_ratios.values() for image, _, _ in results.values()}
    native_at_ratios = native_figures(figure_ratio_bench, images)
    native_redraw, native_drag = before[0] + after[0], before[1] + after[1]
    # The machine's noise only ever adds time: the fastest run is the
    # measure, the median shows how much the noise added.
    print("== the page against the Linux build (fastest of %d runs, median after it; drawing area 1784 x 1037)" % RUNS)
    line = lambda name, times, against=None, goal="": print(
        "  %-38s %7.3f ms (%.3f)" % (name, min(times), statistics.median(times))
        + ("   %5.2f (%.2f) %s" % (min(times) / min(against), statistics.median(times) / statistics.median(against), goal)
           if against else ""))
    line("redraw at 255 strips, native", native_redraw)
    line("drag step, native", native_drag, native_redraw, "x the native redraw")
    for name, (redraw, drag, drag_alone, starts, bitmap) in pages.items():
        print("  -- %s (bitmap of %.2f million pixels, native 1.85)" % (name, bitmap / 1e6))
        line("redraw at 255 strips", redraw, native_redraw, "x native   (goal: at most 2 x)")
        line("drag step with the canvas update", drag, redraw, "x the page's redraw   (goal: at most 2 x)")
        line("drag step without it", drag_alone, redraw, "x the page's redraw")
        print("  %-38s %7.0f ms   (median of %d; %0.f to %0.f; goal: under 500 ms)"
              % ("navigation to the first figure", statistics.median(starts), len(starts), min(starts), max(starts)))
    print("== the figure at 255 strips on a full-HD page's bitmap at a device pixel ratio, against the Linux build's on an image of"
          " the same pixels")
    for name, results in at_ratios.items():
        for ratio, (image, scale, figure) in results.items():
            print("  -- %s at %g: a bitmap of %s pixels per inch, %d pixels a unit" % (name, ratio, image.replace("@", " at "), scale))
            line("figure, native", native_at_ratios[image])
            line("figure in the page", figure, native_at_ratios[image], "x native   (goal: at most 2 x)")


if __name__ == "__main__":
    main()
