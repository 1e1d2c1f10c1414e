#!/usr/bin/python3
"""The IT staff's guide as the kit holds it: its Markdown with what only the
kit's build knows filled in, for the program's --guide.

it-guide-text.py SOURCE KIT VERSION ADDRESS [MSI]

Prints SOURCE with {{version}}, {{address}} (the site's), {{msi}} (the
installer's name), {{product-code}} and {{upgrade-code}} (read from the
installer in KIT with msiinfo) put in, a paragraph {{hashes}} made the
hashes of KIT/SHA256SUMS.txt and a paragraph {{force-list}} the policy's
value as the kit holds it.
"""

import os
import subprocess
import sys

NO_MSI = "（この教材には MSI がありません）"


def msi_properties(path):
    table = subprocess.run(["msiinfo", "export", path, "Property"], check=True, capture_output=True, text=True).stdout
    rows = (line.rstrip("\r").split("\t") for line in table.splitlines())
    return {row[0]: row[1] for row in rows if len(row) == 2}


def hash_table(kit):
    sums = os.path.join(kit, "SHA256SUMS.txt")
    if not os.path.exists(sums):
        return "（この教材には exe も MSI もありません）\n"
    # Each hash whole on a line of its own, under its file's name.
    lines = ["```"]
    with open(sums, encoding="utf-8") as f:
        for line in f:
            digest, name = line.rstrip("\n").split("  ", 1)
            lines += [name, "  " + digest]
    return "\n".join(lines + ["```"]) + "\n"


def force_list(kit):
    with open(os.path.join(kit, "管理用設定", "WebAppInstallForceList.json"), encoding="utf-8") as f:
        return "```\n" + f.read() + "```\n"


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit("usage: it-guide-text.py SOURCE KIT VERSION ADDRESS [MSI]")
    source, kit, version, address = sys.argv[1:5]
    msi = sys.argv[5] if len(sys.argv) == 6 else None
    properties = msi_properties(os.path.join(kit, msi)) if msi else {}
    for code in ("ProductCode", "UpgradeCode"):
        if msi and code not in properties:
            sys.exit("it-guide-text.py: %s has no %s" % (msi, code))
    with open(source, encoding="utf-8") as f:
        text = f.read()
    fields = {
        "{{version}}": version, "{{address}}": address, "{{msi}}": msi or "teisekibun-%s-x64.msi" % version,
        "{{product-code}}": properties.get("ProductCode", NO_MSI), "{{upgrade-code}}": properties.get("UpgradeCode", NO_MSI),
    }
    for field, value in fields.items():
        text = text.replace(field, value)
    paragraphs = {"{{hashes}}\n": hash_table, "{{force-list}}\n": force_list}
    lines = [paragraphs[line](kit) if line in paragraphs else line for line in text.splitlines(keepends=True)]
    sys.stdout.write("".join(lines))


if __name__ == "__main__":
    main()
