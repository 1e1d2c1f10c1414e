// The page's side of the browser platform: DOM elements for the native
// controls, the canvas that shows an image's bitmap, text through the
// Canvas 2D API, the message box, and the events that go back to the
// layer. Every listener returns at once; the layer's handlers run to their
// end inside it, and the canvas is refreshed on the next animation frame.

var LibraryWebPlatform = {
  $WebDom: {
    nodes: [],
    windowId: 0,
    ended: false,
    // A text's advances by font and character, made at the start (the
    // library's objects are written out as source, which a Map is not).
    widths: null,
    scratch: null,
    messages: [],
    // The images whose bitmaps changed since the last frame.
    dirty: null,
    frameRequested: false,
    posted: null,
    suppressFocus: false,
    lastDown: null,
    longPress: null,
    // The picture of the figure laid over it for a long press, once made.
    figureCopy: null,
    // Whether the message box is the browser's own modal dialog.
    nativeModal: true,
    focusBefore: null,
    // Counts the changes of the elements' places, after which an image
    // finds its place on the page anew.
    layout: 0,
    // The layer counts in device pixels, as a program on a scaled display
    // does, and the page lays its elements out at this many to the CSS
    // pixel: a canvas then shows each of its pixels on one of the screen's.
    ratio: 1,
    // The query that tells of the next change of the ratio.
    ratioQuery: null,
    screenCheckRequested: false,
    // The viewport the layer was last told of, in device pixels.
    reported: null,

    node: function(id) { return WebDom.nodes[id]; },

    cssColor: function(rgb) {
      // TColor is 0x00BBGGRR.
      return 'rgb(' + (rgb & 255) + ',' + ((rgb >> 8) & 255) + ',' + ((rgb >> 16) & 255) + ')';
    },

    font: function(family, px, style) {
      return (style & 2 ? 'italic ' : '') + (style & 1 ? 'bold ' : '') + px + 'px "' + family + '"';
    },

    // Shift, Alt, Ctrl, then the buttons held: the layer's TShiftState
    // members in their order, one bit each.
    shift: function(e) {
      var bits = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0);
      var held = e.buttons === undefined ? 0 : e.buttons;
      return bits | (held & 1 ? 8 : 0) | (held & 2 ? 16 : 0) | (held & 4 ? 32 : 0);
    },

    // The viewport in device pixels. The layout viewport counts whole CSS
    // pixels, the visual one (times its pinch zoom) the fraction too.
    viewport: function() {
      var root = document.documentElement, seen = window.visualViewport;
      var w = root.clientWidth, h = root.clientHeight;
      if (seen && Math.abs(seen.width * seen.scale - w) < 1 && Math.abs(seen.height * seen.scale - h) < 1) {
        w = seen.width * seen.scale;
        h = seen.height * seen.scale;
      }
      return [Math.round(w * WebDom.ratio), Math.round(h * WebDom.ratio)];
    },

    // As a program that scales itself on Windows reports its display.
    pixelsPerInch: function() {
      return Math.round(96 * WebDom.ratio);
    },

    css: function(devicePixels) {
      return devicePixels / WebDom.ratio + 'px';
    },

    // The keys whose default would move or change the page under the
    // program: the arrows, Space, Page Up and Down, End and Home, and Tab,
    // which the window acts on itself; Enter on a button, which the window
    // has already pressed. With Ctrl, Meta or Alt a key is the browser's.
    movesPage: function(e) {
      if (e.ctrlKey || e.metaKey || e.altKey)
        return false;
      var k = e.keyCode;
      return k === 9 || (k >= 32 && k <= 40) || (k === 13 && e.target.tagName === 'BUTTON');
    },

    messageOpen: function() {
      return document.getElementById('message-box').hasAttribute('open');
    },

    // Bounds are the layer's, in device pixels; the element keeps them for
    // a change of the ratio.
    place: function(el, l, t, w, h) {
      el.bounds = [l, t, Math.max(w, 0), Math.max(h, 0)];
      WebDom.layOut(el);
    },

    // A canvas is as large as the whole pixels of its bitmap that its
    // bounds hold, each a square of pixelSize device pixels.
    layOut: function(el) {
      var b = el.bounds;
      if (!b)
        return;
      ++WebDom.layout;
      var k = el.pixelSize || 1;
      el.style.left = WebDom.css(b[0]);
      el.style.top = WebDom.css(b[1]);
      el.style.width = WebDom.css(el.kind === 'image' ? el.width * k : b[2]);
      el.style.height = WebDom.css(el.kind === 'image' ? el.height * k : b[3]);
    },

    sizeCanvas: function(canvas) {
      var k = canvas.pixelSize || 1, b = canvas.bounds || [0, 0, 0, 0];
      var w = Math.floor(b[2] / k), h = Math.floor(b[3] / k);
      if (canvas.width !== w || canvas.height !== h) {
        // A canvas forgets its pixels when it changes size.
        canvas.width = w;
        canvas.height = h;
        WebDom.repaintAll(canvas);
      }
      WebDom.layOut(canvas);
    },

    // Font heights and the bevels' width are the layer's device pixels too.
    restyle: function(el) {
      WebDom.layOut(el);
      if (el.fontSpec)
        el.style.font = WebDom.font(el.fontSpec[0], el.fontSpec[1] / WebDom.ratio, el.fontSpec[2]);
      if (el.bevelWidth)
        el.style.setProperty('--bevel', WebDom.css(el.bevelWidth));
    },

    reportViewport: function() {
      var id = WebDom.windowId;
      var root = id && WebDom.node(id);
      if (!root || !root.maximized || WebDom.ended)
        return;
      var size = WebDom.reported = WebDom.viewport();
      WebDom.place(root, 0, 0, size[0], size[1]);
      _web_on_moved(id, 0, 0, size[0], size[1], 2);
    },

    requestScreenCheck: function() {
      if (WebDom.screenCheckRequested)
        return;
      WebDom.screenCheckRequested = true;
      requestAnimationFrame(function() {
        WebDom.screenCheckRequested = false;
        WebDom.followScreen();
      });
    },

    // The page's screen is its viewport: a maximised window fills it, and
    // a page has no size of its own to be restored to. A new ratio (the
    // browser's zoom, a monitor of another scale) is a new scale for the
    // layer, which chooses the zoom again; a viewport of another size (a
    // tablet turned, the browser on a larger screen or a projector, the
    // resolution changed) is a new screen, for which it does the same.
    followScreen: function() {
      var id = WebDom.windowId, ratio = window.devicePixelRatio || 1;
      var scaled = false;
      if (ratio !== WebDom.ratio) {
        var before = WebDom.pixelsPerInch();
        WebDom.ratio = ratio;
        WebDom.watchRatio();
        WebDom.nodes.forEach(function(el) { if (el) WebDom.restyle(el); });
        scaled = WebDom.pixelsPerInch() !== before;
        if (id && scaled && !WebDom.ended)
          _web_on_scale(id, WebDom.pixelsPerInch());
      }
      // At a new scale the window's place is the layer's anew.
      var size = WebDom.viewport(), last = WebDom.reported;
      if (!scaled && last && last[0] === size[0] && last[1] === size[1])
        return;
      WebDom.reportViewport();
      if (id && last && !scaled && !WebDom.ended && WebDom.windowId === id)
        _web_on_screen(id);
    },

    // The browser tells of a change of the ratio only to a query for it.
    watchRatio: function() {
      var ratio = WebDom.ratio, watched = WebDom.ratioQuery;
      if (!window.matchMedia || (watched && watched.ratio === ratio))
        return;
      if (watched)
        watched.query.removeListener(WebDom.requestScreenCheck);
      var query = matchMedia('(resolution: ' + ratio + 'dppx), (-webkit-device-pixel-ratio: ' + ratio + ')');
      query.addListener(WebDom.requestScreenCheck);
      WebDom.ratioQuery = {ratio: ratio, query: query};
    },

    requestFrame: function() {
      if (WebDom.frameRequested)
        return;
      WebDom.frameRequested = true;
      requestAnimationFrame(WebDom.frame);
    },

    // The bitmaps' changed rectangles go to their canvases once a frame,
    // straight from the wasm memory: the bitmap's bytes are the canvas's.
    frame: function() {
      WebDom.frameRequested = false;
      WebDom.dirty.forEach(function(id) {
        var canvas = WebDom.node(id);
        var r = canvas && WebDom.takeDirty(canvas);
        if (!r || !canvas.bits)
          return;
        var l = Math.max(r[0], 0), t = Math.max(r[1], 0);
        var right = Math.min(r[2], canvas.bitsWidth, canvas.width), bottom = Math.min(r[3], canvas.bitsHeight, canvas.height);
        if (right <= l || bottom <= t)
          return;
        var bytes = new Uint8ClampedArray(HEAPU8.buffer, canvas.bits, canvas.stride * 4 * canvas.bitsHeight);
        canvas.context.putImageData(new ImageData(bytes, canvas.stride, canvas.bitsHeight), 0, 0, l, t, right - l, bottom - t);
      });
      WebDom.dirty.clear();
    },

    repaintAll: function(canvas) {
      canvas.whole = true;
      WebDom.dirty.add(canvas.nativeId);
      WebDom.requestFrame();
    },

    // What to show anew: the whole canvas after a change of its own, and
    // the rectangle the layer's image gathered in its memory (left, top,
    // right, bottom, and whether it waits), which waits no more.
    takeDirty: function(canvas) {
      var r = null;
      var at = canvas.dirtyAt >> 2;
      if (at && HEAP32[at + 4]) {
        r = [HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]];
        HEAP32[at + 4] = 0;
      }
      if (canvas.whole) {
        canvas.whole = false;
        r = [0, 0, canvas.width, canvas.height];
      }
      return r;
    },

    key: function(e) {
      var id = WebDom.windowId;
      if (!id || WebDom.ended)
        return;
      if (WebDom.messageOpen()) {
        // The box has one control: Tab stays on its OK, where a browser's
        // modal dialog would pass it on to the browser's own toolbar.
        if (e.keyCode === 9) {
          e.preventDefault();
          document.getElementById('message-ok').focus();
        }
        return;
      }
      // 229: a key the input method is still composing.
      if (!e.keyCode || e.keyCode === 229)
        return;
      // A held key repeats its press, not its release. The window's key
      // handler takes every key; the browser keeps its own shortcuts.
      var goesOn = _web_on_key(id, e.type === 'keyup', e.keyCode, WebDom.shift(e));
      if (!goesOn && WebDom.movesPage(e))
        e.preventDefault();
    },

    // Pointer events on an image. A touch has no Ctrl key: one finger pans
    // as the Ctrl-drag does.
    pointer: function(canvas, e, action) {
      // While the message box is open no input reaches the window: a drag
      // whose step failed does not fail again at every move.
      if (WebDom.ended || !e.isPrimary || WebDom.messageOpen())
        return;
      // Asking the page for the canvas's place at every move would lay out
      // the page anew after each redraw.
      if (canvas.placedAt !== WebDom.layout) {
        canvas.place = canvas.getBoundingClientRect();
        canvas.placedAt = WebDom.layout;
      }
      var x = Math.floor((e.clientX - canvas.place.left) * WebDom.ratio), y = Math.floor((e.clientY - canvas.place.top) * WebDom.ratio);
      var shift = WebDom.shift(e);
      if (e.pointerType === 'touch')
        shift |= 4;
      var button = e.button === 2 ? 1 : (e.button === 1 ? 2 : 0);
      if (action === 0) {
        WebDom.dropFigureCopy();
        if (e.pointerType === 'touch')
          WebDom.awaitLongPress(canvas, e);
        canvas.setPointerCapture(e.pointerId);
        var last = WebDom.lastDown;
        if (last && last.button === button && e.timeStamp - last.time < 500 && Math.abs(last.x - x) <= 4 && Math.abs(last.y - y) <= 4) {
          action = 1;
          WebDom.lastDown = null;
        } else {
          WebDom.lastDown = {button: button, time: e.timeStamp, x: x, y: y};
        }
      }
      else if (action === 2 && WebDom.longPress && Math.hypot(e.clientX - WebDom.longPress.x, e.clientY - WebDom.longPress.y) > 8)
        WebDom.cancelLongPress();
      else if (action === 3)
        WebDom.cancelLongPress();
      _web_on_mouse(canvas.nativeId, action, button, shift, x, y);
    },

    // A finger held still on the drawing asks for the browser's menu of an
    // image, as a right click does on a canvas: a picture of the figure is
    // laid over the drawing for the menu to offer, until the next press.
    awaitLongPress: function(canvas, e) {
      WebDom.cancelLongPress();
      WebDom.longPress = {x: e.clientX, y: e.clientY, timer: setTimeout(function() {
        WebDom.longPress = null;
        WebDom.layFigureCopy(canvas);
      }, 400)};
    },

    cancelLongPress: function() {
      if (WebDom.longPress)
        clearTimeout(WebDom.longPress.timer);
      WebDom.longPress = null;
    },

    layFigureCopy: function(canvas) {
      var copy = WebDom.figureCopy;
      if (!copy) {
        copy = WebDom.figureCopy = document.createElement('img');
        copy.id = 'figure-copy';
        copy.draggable = false;
        // A press on the copy is a press on the drawing.
        copy.addEventListener('pointerdown', function(e) {
          WebDom.dropFigureCopy();
          WebDom.pointer(canvas, e, 0);
        });
      }
      copy.alt = canvas.getAttribute('aria-label') || '';
      copy.src = canvas.toDataURL('image/png');
      copy.style.cssText = 'position:absolute;left:' + canvas.style.left + ';top:' + canvas.style.top + ';width:' +
        canvas.style.width + ';height:' + canvas.style.height;
      canvas.parentNode.appendChild(copy);
    },

    // At every redraw: the copy would show the figure before it.
    dropFigureCopy: function() {
      var copy = WebDom.figureCopy;
      if (copy && copy.parentNode)
        copy.parentNode.removeChild(copy);
    },

    // What the browser prints: the title and the figure as the screen
    // shows it, without the buttons (the page's print style sheet).
    preparePrint: function() {
      var canvas = document.querySelector('#windows canvas.image');
      var view = document.getElementById('print-view');
      if (!canvas || WebDom.ended || !canvas.width || !canvas.height)
        return;
      var titles = [];
      for (var el of canvas.parentNode.children)
        if (el.kind === 'panel' && el.caption.textContent)
          titles.push(el.caption.textContent);
      document.getElementById('print-title').textContent = titles.join(' ') || document.title;
      var figure = document.getElementById('print-figure');
      figure.src = canvas.toDataURL('image/png');
      figure.alt = canvas.getAttribute('aria-label') || '';
      view.hidden = false;
    },

    showMessage: function() {
      var box = document.getElementById('message-box');
      if (WebDom.messageOpen() || !WebDom.messages.length)
        return;
      var m = WebDom.messages.shift();
      document.getElementById('message-caption').textContent = m.caption;
      document.getElementById('message-text').textContent = m.text;
      box.dataset.icon = m.icon ? 'warning' : 'stop';
      // Browsers before Safari 15.4 and Firefox 98 have no modal dialog:
      // there the box lies over a veil that takes every press.
      WebDom.nativeModal = typeof box.showModal === 'function';
      if (WebDom.nativeModal) {
        box.showModal();
      } else {
        // The focus goes back where it was, as a modal dialog's does.
        WebDom.focusBefore = document.activeElement;
        box.setAttribute('open', '');
        box.classList.add('veiled');
        document.getElementById('message-veil').hidden = false;
      }
      document.getElementById('message-ok').focus();
    },

    closeMessage: function() {
      var box = document.getElementById('message-box');
      if (WebDom.nativeModal) {
        box.close();
        return;
      }
      box.removeAttribute('open');
      box.classList.remove('veiled');
      document.getElementById('message-veil').hidden = true;
      if (WebDom.focusBefore && WebDom.focusBefore.isConnected)
        WebDom.focusBefore.focus({preventScroll: true});
      WebDom.focusBefore = null;
      setTimeout(WebDom.showMessage, 0);
    },

    advance: function(font, ch) {
      var key = font + '\u0000' + ch;
      var width = WebDom.widths.get(key);
      if (width === undefined) {
        var ctx = WebDom.scratchContext(1, 1);
        ctx.font = font;
        width = Math.round(ctx.measureText(ch).width);
        WebDom.widths.set(key, width);
      }
      return width;
    },

    scratchContext: function(w, h) {
      if (!WebDom.scratch)
        WebDom.scratch = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
      var canvas = WebDom.scratch.canvas;
      if (canvas.width < w || canvas.height < h) {
        canvas.width = Math.max(canvas.width, w);
        canvas.height = Math.max(canvas.height, h);
      }
      return WebDom.scratch;
    },

    // A text's glyphs as coverage over its box of width x height and a
    // margin of pad pixels around it, for the glyphs that reach beyond the
    // box, one byte a pixel at out: drawn one by one on a scratch canvas at
    // the advances that measure the text.
    coverage: function(font, s, ascent, width, height, pad, out) {
      var w = width + 2 * pad, h = height + 2 * pad;
      var ctx = WebDom.scratchContext(w, h);
      ctx.clearRect(0, 0, w, h);
      ctx.font = font;
      ctx.fillStyle = '#000';
      var pen = pad;
      for (var ch of s) {
        ctx.fillText(ch, pen, pad + ascent);
        pen += WebDom.advance(font, ch);
      }
      var data = ctx.getImageData(0, 0, w, h).data;
      for (var i = 0; i < w * h; ++i)
        HEAPU8[out + i] = data[i * 4 + 3];
    },

    post: function() {
      if (!WebDom.posted) {
        WebDom.posted = new MessageChannel();
        WebDom.posted.port1.onmessage = function() { _web_on_posted(); };
      }
      WebDom.posted.port2.postMessage(0);
    },
  },

  web_start__deps: ['$WebDom'],
  web_start: function() {
    WebDom.widths = new Map();
    WebDom.dirty = new Set();
    WebDom.ratio = window.devicePixelRatio || 1;
    WebDom.watchRatio();
    addEventListener('keydown', function(e) { WebDom.key(e); }, true);
    addEventListener('keyup', function(e) { WebDom.key(e); }, true);
    // A turn comes as a resize too, but not in every browser at once.
    addEventListener('resize', WebDom.requestScreenCheck);
    addEventListener('orientationchange', WebDom.requestScreenCheck);
    var box = document.getElementById('message-box');
    box.addEventListener('close', function() { setTimeout(WebDom.showMessage, 0); });
    var ok = document.getElementById('message-ok');
    ok.addEventListener('click', WebDom.closeMessage);
    // The box keeps the focus on its OK, as a desktop's box does: a press
    // beside it, or the release of one that began before it opened, would
    // take the focus to the box or to nothing.
    var keepFocus = function() { if (WebDom.messageOpen() && document.activeElement !== ok) ok.focus(); };
    ok.addEventListener('blur', function() { setTimeout(keepFocus, 0); });
    document.addEventListener('focusin', keepFocus);
    // Safari prints from its share menu without a print event in some
    // versions: the print medium's change comes there too.
    addEventListener('beforeprint', WebDom.preparePrint);
    if (window.matchMedia)
      matchMedia('print').addListener(function(m) { if (m.matches) WebDom.preparePrint(); });
    document.getElementById('restart').addEventListener('click', function() { location.reload(); });
  },

  web_create__deps: ['$WebDom'],
  web_create: function(kind, parentId) {
    var tags = ['div', 'div', 'button', 'canvas'];
    var el = document.createElement(tags[kind]);
    var id = WebDom.nodes.length || 1;
    WebDom.nodes[id] = el;
    el.nativeId = id;
    el.kind = ['window', 'panel', 'button', 'image'][kind];
    el.className = el.kind;
    el.style.display = 'none';
    if (kind === 0) {
      el.tabIndex = -1;
      WebDom.windowId = WebDom.windowId || id;
      document.getElementById('windows').appendChild(el);
    } else {
      WebDom.node(parentId).appendChild(el);
    }
    if (kind === 1) {
      // The caption has an element of its own, beside the children.
      el.caption = document.createElement('span');
      el.appendChild(el.caption);
    }
    if (kind === 2) {
      el.type = 'button';
      el.addEventListener('click', function() { _web_on_clicked(id); });
      el.addEventListener('focus', function() { if (!WebDom.suppressFocus) _web_on_focused(id); });
    }
    if (kind === 3) {
      el.width = 0;
      el.height = 0;
      // Transparent where the bitmap does not reach, so that the image's
      // colour shows there.
      el.context = el.getContext('2d');
      el.addEventListener('pointerdown', function(e) { WebDom.pointer(el, e, 0); });
      el.addEventListener('pointermove', function(e) { WebDom.pointer(el, e, 2); });
      el.addEventListener('pointerup', function(e) { WebDom.pointer(el, e, 3); });
      el.addEventListener('pointercancel', function(e) { WebDom.pointer(el, e, 3); });
      // The drawing takes no focus and no selection from a press: it is no
      // control of its own on the desktop either. Its menu is the
      // browser's, to save the figure, except in a Ctrl-drag, which takes
      // any button.
      el.addEventListener('mousedown', function(e) { e.preventDefault(); });
      el.addEventListener('contextmenu', function(e) { if (e.ctrlKey) e.preventDefault(); });
    }
    return id;
  },

  web_destroy__deps: ['$WebDom'],
  web_destroy: function(id) {
    var el = WebDom.node(id);
    if (el && el.parentNode)
      el.parentNode.removeChild(el);
    WebDom.nodes[id] = undefined;
    WebDom.dirty.delete(id);
    if (WebDom.windowId === id)
      WebDom.windowId = 0;
  },

  web_set_bounds__deps: ['$WebDom'],
  web_set_bounds: function(id, l, t, w, h) {
    var el = WebDom.node(id);
    if (el.kind === 'window') {
      el.restored = [l, t, w, h];
      if (el.maximized)
        return;
    }
    WebDom.place(el, l, t, w, h);
    if (el.kind === 'image')
      WebDom.sizeCanvas(el);
  },

  web_set_visible__deps: ['$WebDom'],
  web_set_visible: function(id, visible) {
    var el = WebDom.node(id);
    ++WebDom.layout;
    el.style.display = visible ? (el.kind === 'panel' ? 'flex' : 'block') : 'none';
  },

  web_set_enabled__deps: ['$WebDom'],
  web_set_enabled: function(id, enabled) {
    var el = WebDom.node(id);
    if (el.kind === 'button')
      el.disabled = !enabled;
    else
      el.classList.toggle('disabled', !enabled);
  },

  web_set_text__deps: ['$WebDom'],
  web_set_text: function(id, text) {
    var el = WebDom.node(id);
    // A redraw sets the button's caption each time, mostly to what it was.
    var s = UTF8ToString(text);
    var shown = el.kind === 'window' ? document : el.caption || (el.kind === 'button' ? el : null);
    if (shown === document && document.title !== s)
      document.title = s;
    else if (shown && shown !== document && shown.textContent !== s)
      shown.textContent = s;
  },

  web_set_font__deps: ['$WebDom'],
  web_set_font: function(id, family, px, style, rgb) {
    var el = WebDom.node(id);
    el.fontSpec = [UTF8ToString(family), px, style];
    WebDom.restyle(el);
    var lines = [];
    if (style & 4)
      lines.push('underline');
    if (style & 8)
      lines.push('line-through');
    el.style.textDecoration = lines.length ? lines.join(' ') : 'none';
    el.style.color = WebDom.cssColor(rgb);
  },

  web_set_color__deps: ['$WebDom'],
  web_set_color: function(id, rgb) {
    WebDom.node(id).style.backgroundColor = WebDom.cssColor(rgb);
  },

  web_set_hint__deps: ['$WebDom'],
  web_set_hint: function(id, hint) {
    var text = UTF8ToString(hint);
    var el = WebDom.node(id);
    if (text)
      el.title = text;
    else
      el.removeAttribute('title');
  },

  // The layer moves the focus on Tab itself; the tab index only tells
  // screen readers and the browser which controls take it.
  web_set_tab_stop__deps: ['$WebDom'],
  web_set_tab_stop: function(id, tabStop) {
    WebDom.node(id).tabIndex = tabStop ? 0 : -1;
  },

  web_focus__deps: ['$WebDom'],
  web_focus: function(id, byKeyboard) {
    WebDom.suppressFocus = true;
    WebDom.node(id).focus({preventScroll: true, focusVisible: !!byKeyboard});
    WebDom.suppressFocus = false;
  },

  web_window_show__deps: ['$WebDom'],
  web_window_show: function(id, state) {
    var el = WebDom.node(id);
    var first = el.style.display === 'none' && !el.shown;
    el.shown = true;
    ++WebDom.layout;
    el.style.display = 'block';
    // The page is the screen: a maximised window fills the viewport, and
    // a page cannot be minimised, so that state shows as the restored one.
    el.maximized = state === 2;
    if (!el.maximized && el.restored)
      WebDom.place(el, el.restored[0], el.restored[1], el.restored[2], el.restored[3]);
    // The window tells of its new state as soon as the caller is done, as
    // a window manager would. It is on the screen at the page's next
    // frame, which comes only after what is queued now: what the layer
    // posts on its exposure is drawn in that frame.
    queueMicrotask(function() {
      if (WebDom.node(id) !== el)
        return;
      _web_on_state(id, el.maximized ? 2 : 0);
      if (el.maximized)
        WebDom.reportViewport();
      else if (el.restored)
        _web_on_moved(id, el.restored[0], el.restored[1], el.restored[0] + el.restored[2], el.restored[1] + el.restored[3], 0);
      if (first && WebDom.node(id) === el)
        _web_on_exposed(id);
    });
  },

  web_window_hide__deps: ['$WebDom'],
  web_window_hide: function(id) {
    WebDom.node(id).style.display = 'none';
  },

  web_viewport_width__deps: ['$WebDom'],
  web_viewport_width: function() { return WebDom.viewport()[0]; },
  web_viewport_height__deps: ['$WebDom'],
  web_viewport_height: function() { return WebDom.viewport()[1]; },
  web_pixels_per_inch__deps: ['$WebDom'],
  web_pixels_per_inch: function() { return WebDom.pixelsPerInch(); },

  web_panel_bevel__deps: ['$WebDom'],
  web_panel_bevel: function(id, bevel) {
    WebDom.node(id).dataset.bevel = ['none', 'lowered', 'raised', 'none'][bevel];
  },

  web_panel_bevel_width__deps: ['$WebDom'],
  web_panel_bevel_width: function(id, width) {
    var el = WebDom.node(id);
    el.bevelWidth = width;
    WebDom.restyle(el);
  },

  web_button_default__deps: ['$WebDom'],
  web_button_default: function(id, isDefault) {
    WebDom.node(id).classList.toggle('default', !!isDefault);
  },

  web_image_bitmap__deps: ['$WebDom'],
  web_image_bitmap: function(id, bits, stride, width, height) {
    var canvas = WebDom.node(id);
    if (canvas.bits)
      canvas.context.clearRect(0, 0, canvas.width, canvas.height);
    canvas.bits = bits;
    canvas.stride = stride;
    canvas.bitsWidth = width;
    canvas.bitsHeight = height;
    WebDom.repaintAll(canvas);
  },

  web_image_pixel_size__deps: ['$WebDom'],
  web_image_pixel_size: function(id, size) {
    var canvas = WebDom.node(id);
    canvas.pixelSize = Math.max(size, 1);
    WebDom.sizeCanvas(canvas);
  },

  web_image_repaint__deps: ['$WebDom'],
  web_image_repaint: function(id, dirty) {
    var canvas = WebDom.node(id);
    WebDom.dropFigureCopy();
    canvas.dirtyAt = dirty;
    WebDom.dirty.add(id);
    WebDom.requestFrame();
  },

  web_image_description__deps: ['$WebDom'],
  web_image_description: function(id, text) {
    var canvas = WebDom.node(id);
    var s = UTF8ToString(text);
    canvas.setAttribute('role', 'img');
    if (canvas.getAttribute('aria-label') !== s)
      canvas.setAttribute('aria-label', s);
  },

  web_message_box__deps: ['$WebDom'],
  web_message_box: function(caption, text, icon) {
    WebDom.messages.push({caption: UTF8ToString(caption), text: UTF8ToString(text), icon: icon});
    WebDom.showMessage();
  },

  web_post__deps: ['$WebDom'],
  web_post: function() { WebDom.post(); },

  web_quit__deps: ['$WebDom'],
  web_quit: function() {
    WebDom.ended = true;
    document.getElementById('windows').style.display = 'none';
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  },

  // A text is as wide as its characters' advances, each rounded to whole
  // pixels, as a hinting rasteriser lays them.
  web_text_width__deps: ['$WebDom'],
  web_text_width: function(family, px, style, text) {
    var font = WebDom.font(UTF8ToString(family), px, style);
    var width = 0;
    for (var ch of UTF8ToString(text))
      width += WebDom.advance(font, ch);
    return width;
  },

  web_text_coverage__deps: ['$WebDom'],
  web_text_coverage: function(family, px, style, text, ascent, width, height, pad, out) {
    WebDom.coverage(WebDom.font(UTF8ToString(family), px, style), UTF8ToString(text), ascent, width, height, pad, out);
  },
};

mergeInto(LibraryManager.library, LibraryWebPlatform);
