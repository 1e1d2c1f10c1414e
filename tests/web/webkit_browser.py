#!/usr/bin/python3
"""A small WebKitGTK browser for WebKitWebDriver, in place of MiniBrowser,
which shows nothing of a page's console to a test.

WebKitWebDriver starts it with --automation. It writes to the file that
TEISEKIBUN_WEBKIT_LOG names one JSON line for each request a page starts
and for each console error or uncaught error of a page, caught by a script
that runs before the page's own, as the script in the file that
TEISEKIBUN_WEBKIT_PRELOAD names does. Its cache and data live in
TEISEKIBUN_WEBKIT_DATA.
"""

import json
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

LOG = os.environ.get("TEISEKIBUN_WEBKIT_LOG", "/dev/null")
DATA = os.environ.get("TEISEKIBUN_WEBKIT_DATA", "/tmp/teisekibun-webkit")
PRELOAD = os.environ.get("TEISEKIBUN_WEBKIT_PRELOAD", "")

RECORDER = """
(function() {
    var post = function(kind, text) {
        window.webkit.messageHandlers.teisekibunLog.postMessage(JSON.stringify({kind: kind, text: String(text)}));
    };
    var error = console.error;
    console.error = function() {
        post('console', Array.prototype.join.call(arguments, ' '));
        return error.apply(console, arguments);
    };
    addEventListener('error', function(e) { post('error', e.message); });
    addEventListener('unhandledrejection', function(e) { post('error', e.reason); });
})();
"""


def record(kind, text):
    with open(LOG, "a", encoding="utf-8") as out:
        out.write(json.dumps({"kind": kind, "text": text}) + "\n")


def main():
    manager = WebKit2.WebsiteDataManager(base_cache_directory=os.path.join(DATA, "cache"),
                                         base_data_directory=os.path.join(DATA, "data"))
    context = WebKit2.WebContext(website_data_manager=manager)
    context.set_automation_allowed("--automation" in sys.argv)
    windows = []

    def create_view(session):
        content = WebKit2.UserContentManager()
        content.register_script_message_handler("teisekibunLog")
        content.connect("script-message-received::teisekibunLog",
                        lambda _, result: record(**json.loads(result.get_js_value().to_string())))
        scripts = [RECORDER]
        if PRELOAD:
            with open(PRELOAD, encoding="utf-8") as preload:
                scripts.append(preload.read())
        for script in scripts:
            content.add_script(WebKit2.UserScript(script, WebKit2.UserContentInjectedFrames.ALL_FRAMES,
                                                  WebKit2.UserScriptInjectionTime.START, None, None))
        view = WebKit2.WebView(web_context=context, user_content_manager=content, is_controlled_by_automation=True)
        view.connect("resource-load-started", lambda _, resource, request: record("request", request.get_uri()))
        window = Gtk.Window()
        window.set_default_size(1280, 800)
        window.add(view)
        window.connect("destroy", lambda _: windows.remove(window) or (windows or Gtk.main_quit()))
        window.show_all()
        windows.append(window)
        return view

    def automation_started(_, session):
        info = WebKit2.ApplicationInfo()
        info.set_name("teisekibun-test")
        info.set_version(1, 0, 0)
        session.set_application_info(info)
        session.connect("create-web-view", create_view)

    context.connect("automation-started", automation_started)
    Gtk.main()


if __name__ == "__main__":
    main()
