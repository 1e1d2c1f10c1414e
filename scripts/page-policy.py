#!/usr/bin/python3
"""The page's Content-Security-Policy, in the page itself, so that it holds
on any host, whatever headers the host sends.

page-policy.py PAGE [--site]

Rewrites PAGE (written to a temporary name and renamed when whole) with a
<meta http-equiv> policy right after its charset, in place of one it may
already have. The policy lets run only the page's own inline scripts and
styles, by their hashes, and its WebAssembly; its wasm, faces and
pictures are its own data: addresses; nothing is fetched from a network. --site adds what a site's
page uses: its service worker and its manifest, from the site itself.

WebAssembly needs 'unsafe-eval' in the engines that predate
'wasm-unsafe-eval' (Safari 15, Chrome before 97). An engine that knows
'wasm-unsafe-eval' honours 'unsafe-eval' as well, so the narrower source
cannot take its place: both are given. The page has no eval of its own,
and no script of another source can run to call one.

A policy in a meta element cannot hold frame-ancestors: only the host's
headers can keep the page out of another site's frame.
"""

import base64
import hashlib
import os
import re
import sys

META = re.compile(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n?')
CHARSET = '<meta charset="utf-8">\n'


def hashes(page, element):
    found = re.findall(r"<%s>(.*?)</%s>" % (element, element), page, re.S)
    return ["'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() for text in found]


def policy(page, site):
    directives = [
        "default-src 'none'",
        "script-src %s 'wasm-unsafe-eval' 'unsafe-eval'" % " ".join(hashes(page, "script")),
        "style-src %s" % " ".join(hashes(page, "style")),
        "font-src data:",
        # A site's manifest names its icons, which the browser loads under the page's policy.
        "img-src data:" + (" 'self'" if site else ""),
        # The run-time fetches its own wasm from its data: address.
        "connect-src data:",
        "object-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ]
    if site:
        # child-src for the engines that know workers only by it (CSP 2);
        # frames stay refused by their own directive.
        directives += ["worker-src 'self'", "child-src 'self'", "frame-src 'none'", "manifest-src 'self'"]
    return "; ".join(directives)


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--site"]):
        sys.exit("usage: page-policy.py PAGE [--site]")
    path, site = sys.argv[1], sys.argv[2:] == ["--site"]
    with open(path, encoding="utf-8") as f:
        page = META.sub("", f.read(), count=1)
    if page.count(CHARSET) != 1:
        # Gone, so that the next build links it again rather than keeping
        # a page without its policy.
        os.remove(path)
        sys.exit("%s: no single %s" % (path, CHARSET.strip()))
    meta = '<meta http-equiv="Content-Security-Policy" content="%s">\n' % policy(page, site)
    page = page.replace(CHARSET, CHARSET + meta, 1)
    with open(path + ".policy", "w", encoding="utf-8", newline="") as f:
        f.write(page)
    os.replace(path + ".policy", path)


if __name__ == "__main__":
    main()
