#!/usr/bin/env bash
# msi-cycle.sh SOURCE_DIR VERSION OUTPUT_DIR
# The installer of the Windows build that TEISEKIBUN_WINDOWS_BUILD names, as
# IT staff use it, under Wine's msiexec in the build's prefix: its tables
# read back; a source with a file missing refused; then one cycle, each step
# silent (/qn): an install of the same program built as the version before,
# the upgrade to this one, the program started from its Start-menu shortcut,
# a downgrade refused, and the removal, which must leave the prefix's files
# and registry as they were before. Every check runs; the test fails if any
# did. A screenshot of the installed program is left in OUTPUT_DIR.
set -uo pipefail

# On an X server of its own with a window manager, which Wine waits for to
# show a window, and its own Wine server started on that display.
if [[ "${1:-}" != --on-display ]]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$0" --on-display "$@"
fi
source_dir=$2 version=$3 output_dir=$4
windows=$TEISEKIBUN_WINDOWS_BUILD
msi=$windows/teisekibun-$version-x64.msi
package_files=$windows/packaging/windows
exe=$package_files/zip/teisekibun.exe
# The product's name to Windows Installer for ever; each version's product
# code derives from it (packaging/windows/MakeMsi.cmake).
upgrade_code=8BCB6826-006E-4862-A423-3293804100F3
product_code() { /usr/bin/python3 -c "import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())" $upgrade_code "$1"; }
product=$(product_code "$version")

work=$(mktemp -d "$output_dir/msi-cycle.XXXXXX")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# contains WHAT TEXT LINE: TEXT holds LINE as one of its lines.
contains() { grep -qxF -- "$3" <<<"$2" || fail "$1: no line \"$3\" in:"$'\n'"$2"; }

export WINEPREFIX=$windows/wine WINEDEBUG=-all
# No offer of Mono or Gecko; and no copy of the shortcut into the desktop's
# own menus, outside the prefix, by Wine's menu builder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine() { /usr/lib/wine/wine64 "$@" </dev/null >>"$work/wine.log" 2>&1; }
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
install() { wine msiexec /i "$(windows_path "$1")" /qn; }

echo "== the tables"
properties=$(msiinfo export "$msi" Property | tr -d '\r')
for pair in "ProductName	定積分" "ProductVersion	$version" "Manufacturer	The teisekibun developers" "ProductLanguage	1041" \
    "ProductCode	{$product}" "UpgradeCode	{$upgrade_code}" "ALLUSERS	1" "ARPPRODUCTICON	teisekibun.ico" \
    "ARPNOREPAIR	1" "ARPNOMODIFY	1" "REBOOT	ReallySuppress" "MSIRESTARTMANAGERCONTROL	Disable"; do
  contains "Property" "$properties" "$pair"
done
contains "the database's code page" "$(msiinfo export "$msi" _ForceCodepage | tr -d '\r')" "932	_ForceCodepage"
contains "the summary" "$(msiinfo suminfo "$msi")" "Template: x64;1041"
contains "Shortcut" "$(msiinfo export "$msi" Shortcut | tr -d '\r' | cut -f 3,5,9)" "定積分	[#teisekibun.exe]	teisekibun.ico"
condition=$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | tail -n +4)
[[ "$condition" == "NOT WIX_DOWNGRADE_DETECTED	新しい版の [ProductName] がすでに"*"A newer version of [ProductName]"* ]] ||
  fail "the downgrade's message: $condition"
# Three header lines and no row: nothing runs but the standard actions, and
# no registry value but the entry Windows Installer writes itself.
for table in CustomAction Registry; do
  rows=$(msiinfo export "$msi" $table | tail -n +4)
  [[ -z "$rows" ]] || fail "$table has rows: $rows"
done

echo "== a source with a file missing"
missing_source=$work/missing.wxs
sed 's/Source="NOTICES.txt"/Source="NOTICES-gone.txt"/' "$source_dir/packaging/windows/teisekibun.wxs" >"$missing_source"
for case in "PROGRAM=$work/gone/teisekibun.exe|$work/gone/teisekibun.exe" "SOURCE=$missing_source|NOTICES-gone.txt"; do
  definition=${case%|*} named=${case#*|}
  broken=$work/broken.msi
  errors=$(cmake -DVERSION="$version" -DPROGRAM="$exe" -DICON="$package_files/teisekibun.ico" -DLICENSE="$package_files/zip/LICENSE.txt" \
    -DNOTICES="$package_files/zip/NOTICES.txt" -DOUTPUT="$broken" "-D$definition" -P "$source_dir/packaging/windows/MakeMsi.cmake" 2>&1)
  status=$?
  [[ $status -ne 0 ]] || fail "$definition: the build succeeded"
  [[ "$errors" == *"$named"* ]] || fail "$definition: the error does not name $named: $errors"
  leftovers=$(ls -d "$broken"* 2>/dev/null)
  [[ -z "$leftovers" ]] || fail "$definition: left $leftovers"
done

echo "== install, upgrade, start, downgrade, remove"
# The version before, the same program with a mark at its end, so that the
# upgrade is seen to replace it.
older_version=0.9
cp "$exe" "$work/older.exe"
printf 'older build' >>"$work/older.exe"
older=$work/teisekibun-$older_version-x64.msi
cmake -DVERSION=$older_version -DPROGRAM="$work/older.exe" -DICON="$package_files/teisekibun.ico" -DLICENSE="$package_files/zip/LICENSE.txt" \
  -DNOTICES="$package_files/zip/NOTICES.txt" -DOUTPUT="$older" -P "$source_dir/packaging/windows/MakeMsi.cmake" || fail "no MSI at $older_version"

bash "$source_dir/cmake/wine-prefix.sh" "$WINEPREFIX" </dev/null >/dev/null
wineserver -k 2>/dev/null
wineserver -w
wineserver -p
openbox --sm-disable >/dev/null 2>&1 &
manager=$!

# The prefix's files, and its registry's software keys, one value a line
# under its key; Wine keeps its own settings of the session in
# Software\Wine.
snapshot() {
  (cd "$WINEPREFIX" && find drive_c | LC_ALL=C sort) >"$work/files.$1"
  for hive in HKLM HKCU; do
    wine reg export "$hive\\Software" "$work/$hive.reg" /y
    iconv -f UTF-16LE -t UTF-8 "$work/$hive.reg" | tr -d '\r' | awk '
      /^\[/ { key = $0; print key; next }
      { value = value $0 }
      /\\$/ { sub(/\\$/, "", value); next }
      value != "" { print key " " value }
      { value = "" }'
  done | grep -v '^\[HKEY_CURRENT_USER\\Software\\Wine[]\\]' | LC_ALL=C sort >"$work/registry.$1"
}
added() { LC_ALL=C comm -13 "$work/$1.before" "$work/$1.$2"; }

uninstall_key="HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
# The uninstall entries named 定積分, one value a line.
entries() { grep -F "[$uninstall_key\\" "$work/registry.$1" | grep -F '"DisplayName"="定積分"' | cut -d ' ' -f 1; }
entry() { grep -F "[$uninstall_key\\{$1}] " "$work/registry.$2" | cut -d ' ' -f 2-; }
installed=$WINEPREFIX/drive_c/Program\ Files/teisekibun

snapshot before
install "$older" || fail "the install of $older_version ended with status $?"
snapshot older
contains "the entry of $older_version" "$(entry "$(product_code $older_version)" older)" "\"DisplayVersion\"=\"$older_version\""
install "$msi" || fail "the upgrade ended with status $?"
snapshot installed

[[ "$(entries installed)" == "[$uninstall_key\\{$product}]" ]] || fail "the entries after the upgrade: $(entries installed)"
values=$(entry "$product" installed)
for value in '"DisplayName"="定積分"' "\"DisplayVersion\"=\"$version\"" '"Publisher"="The teisekibun developers"' \
    '"NoModify"=dword:00000001' '"NoRepair"=dword:00000001' '"Language"=dword:00000411'; do
  contains "the entry" "$values" "$value"
done
grep -q '^"EstimatedSize"=dword:' <<<"$values" || fail "the entry has no EstimatedSize"
# Windows names as DisplayIcon the product's icon where Windows Installer
# keeps it; Wine writes no DisplayIcon, but keeps the icon there.
icon="windows/Installer/{$product}/teisekibun.ico"
cmp -s "$WINEPREFIX/drive_c/$icon" "$package_files/teisekibun.ico" || fail "no product icon at C:/$icon"

[[ "$(ls "$installed")" == $'LICENSE.txt\nNOTICES.txt\nteisekibun.exe' ]] || fail "in Program Files: $(ls "$installed")"
cmp -s "$installed/teisekibun.exe" "$exe" || fail "the upgrade left another exe than this version's"

# Nothing but the program's folder, its shortcut and Windows Installer's
# own files; no key but Windows Installer's registration and the entry.
shortcuts=$(added files installed | grep -F '/Start Menu/Programs/')
[[ "$shortcuts" == */Start\ Menu/Programs/定積分.lnk && $(wc -l <<<"$shortcuts") -eq 1 ]] || fail "the shortcuts: $shortcuts"
outside=$(added files installed | grep -vxF "$shortcuts" | grep -v -e '^drive_c/Program Files/teisekibun' -e '^drive_c/windows/Installer/')
[[ -z "$outside" ]] || fail "files outside: $outside"
outside=$(added registry installed | grep -vF "[$uninstall_key\\{$product}]" |
  grep -v -e '^\[HKEY_LOCAL_MACHINE\\Software\\Classes\\Installer\\' -e '^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\')
[[ -z "$outside" ]] || fail "registry values outside: $outside"

# The shortcut starts the installed program in its folder, with the icon
# Windows Installer keeps.
link=$WINEPREFIX/$shortcuts
strings "$link" | grep -qxF 'C:\Program Files\teisekibun\teisekibun.exe' || fail "the shortcut's target: $(strings "$link")"
strings -e l "$link" | grep -qF "Installer\\{$product}\\teisekibun.ico" || fail "the shortcut's icon: $(strings -e l "$link")"
wine start /unix "$link"
window=$(timeout 60 xdotool search --sync --onlyvisible --class teisekibun.exe | head -n 1)
if [[ -z "$window" ]]; then
  fail "no window of the installed program within 60 s"
else
  title=$(xprop -id "$window" _NET_WM_NAME)
  [[ "$title" == '_NET_WM_NAME(UTF8_STRING) = "定積分"' ]] || fail "the window's title: $title"
  # The program opens maximised, as the end-to-end tests see it; the
  # screenshot is for the reader.
  timeout 30 bash -c "until xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED_HORZ; do sleep 0.2; done" || fail "the window is not maximised"
  import -window root "$output_dir/msi-installed.png"
  wmctrl -i -c "$window"
  timeout 20 bash -c "while xdotool search --class teisekibun.exe >/dev/null; do sleep 0.2; done" || fail "the program did not close"
fi

install "$older" && fail "the downgrade to $older_version was installed"
snapshot downgraded
[[ "$(entries downgraded)" == "[$uninstall_key\\{$product}]" ]] || fail "the entries after the downgrade: $(entries downgraded)"
cmp -s "$installed/teisekibun.exe" "$exe" || fail "the downgrade replaced the exe"

wine msiexec /x "{$product}" /qn || fail "the removal ended with status $?"
snapshot removed
for kind in files registry; do
  changes=$(LC_ALL=C diff "$work/$kind.before" "$work/$kind.removed")
  [[ -z "$changes" ]] || fail "the removal left $kind changed: $changes"
done

# A failed cycle leaves the prefix without the product, for the next run.
if [[ $failures -gt 0 ]]; then
  wine msiexec /x "{$product}" /qn
  wine msiexec /x "{$(product_code $older_version)}" /qn
fi
kill "$manager"
wineserver -k 2>/dev/null
wineserver -w
if [[ $failures -eq 0 ]]; then
  rm -rf "$work"
  echo "the installer's cycle passed"
fi
exit $((failures > 0))
