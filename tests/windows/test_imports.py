"""What the Windows program can reach of the system, read from the exe
itself: it imports only the window's libraries, the C run-time and the
few functions of COM its accessible object needs, and
neither imports nor names a function that opens a file or the registry,
nor a library of the network.

test_imports.py EXE OBJDUMP"""

import re
import subprocess
import sys
import unittest

EXE, OBJDUMP = sys.argv[1:3] if len(sys.argv) >= 3 else ("", "")

# The window (USER32, GDI32, COMCTL32), the process (KERNEL32) and the C
# run-time; the registry is ADVAPI32's, the network WS2_32's and its kin.
LIBRARIES = {"comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll"}
# What the screen readers' accessible object of the drawing takes of COM,
# and nothing more: a new function there is a new reach of the program.
ACCESSIBILITY = {
    "ole32.dll": {"CoInitializeEx", "CoUninitialize"},
    "oleacc.dll": {"CreateStdAccessibleObject", "LresultFromObject"},
    "oleaut32.dll": {"SysAllocStringLen", "VariantInit"},
}
NETWORK = re.compile(r"ws2_32|wsock32|wininet|winhttp|urlmon|iphlpapi|dnsapi|mswsock|webio", re.I)
FILES = re.compile(r"^(CreateFile|OpenFile|ReOpenFile|CreateDirectory|RemoveDirectory|DeleteFile|MoveFile|CopyFile|ReplaceFile"
                   r"|_?w?fopen|_?w?open|_w?sopen|_w?creat|_w?unlink|_w?rename|_w?mkdir)")
REGISTRY = re.compile(r"^Reg(Open|Create|Set|Get|Query|Delete|Enum|Load|Save|Connect|Copy|Rename)\w*$")


def imports():
    """Each imported library and its functions."""
    dump = subprocess.run([OBJDUMP, "-p", EXE], check=True, capture_output=True, text=True).stdout
    table, library = {}, None
    for line in dump.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            library = named.group(1).lower()
            table[library] = []
        elif library and re.match(r"\s*[0-9a-f]+\s+\d+\s+\S+$", line):
            table[library].append(line.split()[-1])
        elif not line.strip():
            library = None
    return table


def names():
    """Every run of text in the exe, in ASCII and in UTF-16, as a library
    loaded by name is named."""
    with open(EXE, "rb") as f:
        data = f.read()
    ascii_runs = re.findall(rb"[\x20-\x7e]{4,}", data)
    wide_runs = re.findall(rb"(?:[\x20-\x7e]\x00){4,}", data)
    return [run.decode("ascii") for run in ascii_runs] + [run.decode("utf-16-le") for run in wide_runs]


class Imports(unittest.TestCase):
    def test_only_the_windows_libraries_and_the_run_time_and_none_of_their_file_functions(self):
        table = imports()
        self.assertEqual(set(table) - LIBRARIES - set(ACCESSIBILITY), set())
        for library, allowed in ACCESSIBILITY.items():
            self.assertLessEqual(set(table.get(library, [])), allowed, library)
        self.assertIn("CreateWindowExW", table["user32.dll"], "the table was read")
        functions = [f for library in table.values() for f in library]
        self.assertEqual([f for f in functions if FILES.match(f) or REGISTRY.match(f)], [])

    def test_no_library_of_the_network_and_no_registry_function_is_named_for_loading_later(self):
        found = names()
        self.assertEqual([n for n in found if NETWORK.search(n)], [])
        self.assertEqual([n for n in found if REGISTRY.match(n)], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
