#!/usr/bin/python3
"""The settings that put the site on the pupils' devices, for the IT staff.

kit-policies.py ADDRESS MANIFEST ICON FOLDER

ADDRESS is the site's address (the kit's is a stand-in to replace),
MANIFEST the site's web app manifest, whose name the settings give, and
ICON the site's 180-pixel PNG, the home screen's icon on an iPad. Writes
into FOLDER, each file whole or not at all:

- WebAppInstallForceList.json: the value of Chrome's and Edge's policy of
  that name, the site as a web app in its own window;
- 定積分.mobileconfig: a configuration profile with a managed Web Clip for
  an iPad's MDM, the site full screen on the home screen.
"""

import json
import os
import plistlib
import sys
import uuid
from urllib.parse import urlsplit


def write_whole(path, data):
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def force_list(address, name):
    # fallback_app_name is the name while the manifest is not yet read,
    # as behind a sign-in.
    return [{"url": address, "default_launch_container": "window", "create_desktop_shortcut": True,
             "fallback_app_name": name}]


def web_clip_profile(address, name, icon):
    # The same address gives the same identifiers, so that a profile made
    # again replaces the installed one instead of adding a second.
    def identifier(kind):
        return str(uuid.uuid5(uuid.NAMESPACE_URL, address + "#" + kind)).upper()

    host = urlsplit(address).hostname
    clip = {
        "PayloadType": "com.apple.webClip.managed", "PayloadVersion": 1,
        "PayloadIdentifier": "teisekibun.webclip." + host, "PayloadUUID": identifier("webclip"),
        "PayloadDisplayName": name, "URL": address, "Label": name, "Icon": icon,
        "FullScreen": True, "IsRemovable": True, "Precomposed": True,
    }
    return {
        "PayloadType": "Configuration", "PayloadVersion": 1,
        "PayloadIdentifier": "teisekibun." + host, "PayloadUUID": identifier("profile"),
        "PayloadDisplayName": name, "PayloadDescription": "ホーム画面に「%s」を置きます。" % name,
        "PayloadContent": [clip],
    }


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: kit-policies.py ADDRESS MANIFEST ICON FOLDER")
    address, manifest_path, icon_path, folder = sys.argv[1:]
    if urlsplit(address).scheme != "https" or not address.endswith("/"):
        sys.exit("kit-policies.py: the site's address is an https:// folder, ending in /: " + address)
    with open(manifest_path, encoding="utf-8") as f:
        name = json.load(f)["name"]
    with open(icon_path, "rb") as f:
        icon = f.read()
    policy = json.dumps(force_list(address, name), ensure_ascii=False, indent=2) + "\n"
    write_whole(os.path.join(folder, "WebAppInstallForceList.json"), policy.encode("utf-8"))
    profile = plistlib.dumps(web_clip_profile(address, name, icon), fmt=plistlib.FMT_XML)
    write_whole(os.path.join(folder, name + ".mobileconfig"), profile)


if __name__ == "__main__":
    main()
