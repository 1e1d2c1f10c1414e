#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those. Quiet when
# nothing is missing.
#   install-deps.sh            what building and running the program needs
#   install-deps.sh --suites   that, and GoogleTest: what one folder's suite needs
#   install-deps.sh --package  that, and what making the Debian package needs
#   install-deps.sh --windows  what cross-building the Windows program needs
#   install-deps.sh --web      what building the page for the browser needs
#   install-deps.sh --test     all that, and what the tests and benchmarks need
set -euo pipefail

program=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
)
# dpkg-shlibdeps and dpkg-buildflags; CPack finds the binaries with file.
package=(dpkg-dev file)
# One folder's suite (make suite-graphics, ...): GoogleTest.
suites=(libgtest-dev libgmock-dev)
# The suites and benchmarks, the X server the end-to-end tests drive, and
# the judges of the package; python3 zips the teacher's kit, which the
# suite unpacks; at-spi with its buses and Python bindings reads the
# program as Orca does; msitools reads the installer's codes for the IT
# staff's guide, and wixl makes the installer the suite's kit holds.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool wmctrl x11-utils openbox imagemagick poppler-utils
  lintian desktop-file-utils appstream librsvg2-bin python3 unzip
  at-spi2-core dbus-daemon python3-pyatspi msitools wixl
)
# The Windows program, cross-built with mingw-w64: the compiler in the posix
# thread model, windres, the icon's converter and zip; its installer, made
# by wixl and msitools' msibuild (whose msiinfo the tests read it with).
windows=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 imagemagick zip wixl msitools)
# Its suites and the program under Wine, and the installer under Wine's
# msiexec; GoogleTest is built from the sources in libgtest-dev, and the IPA
# fonts stand in for the Windows faces.
windows_test=(wine wine64 libgtest-dev xvfb openbox xdotool wmctrl x11-utils imagemagick fonts-ipafont-gothic fonts-ipafont-mincho)

# The page: emscripten (its system libraries come with it) and fonttools
# with brotli for the faces' woff2 subsets, rsvg-convert for the site's
# icons; its tests: GoogleTest's sources for the browser build, and the
# three engines: Chromium with its driver, Firefox ESR spoken to over a
# websocket (Debian has no geckodriver), WebKitGTK's driver with the GTK
# bindings for the tests' own small browser.
web=(cmake make emscripten python3-fonttools python3-brotli fonts-ipafont-gothic fonts-ipafont-mincho librsvg2-bin)
web_test=(googletest chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver python3-websocket gir1.2-webkit2-4.1 python3-gi)

packages=("${program[@]}")
case "${1:-}" in
  "") ;;
  --suites) packages+=("${suites[@]}") ;;
  --package) packages+=("${package[@]}") ;;
  --windows) packages=("${windows[@]}") ;;
  --web) packages=("${web[@]}") ;;
  --test) packages+=("${package[@]}" "${test[@]}" "${windows[@]}" "${windows_test[@]}" "${web[@]}" "${web_test[@]}") ;;
  *) echo "usage: install-deps.sh [--suites | --package | --windows | --web | --test]" >&2; exit 2 ;;
esac

missing=()
for name in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$name")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
