#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries what package.sh wrote, under Wine, as a Windows user would: the portable folder's program
# answers --version, writes --create's bytes (a name with "ü" as the one byte 0xFC of
# windows-1252; a name the code page cannot hold is refused, nothing written), shows its window
# on a virtual screen and saves from it what was clicked in (a picture of it:
# build-windows/window.png); the installer installs
# silently, the installed program starts, and the uninstaller takes it away again.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage="$build/package/vexlume-script-maker-$version"
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
program="$stage/vexlume-script-maker.exe"

fail() {
    echo "Windows package check: FAILED, $*" >&2
    exit 1
}

# Properties and Task Manager show the product and its version: the resource read back.
for file in "$program" "$build/vexlume-script-maker-$version-setup.exe"; do
    resources=$(x86_64-w64-mingw32-windres -i "$file" -O rc)
    for value in '"ProductName", "Vexlume Script Maker"' "\"ProductVersion\", \"$version\"" \
        '"CompanyName", "Vexlume Team"'; do
        grep -qF "VALUE $value" <<<"$resources" || fail "${file##*/} has no $value in its version"
    done
done
x86_64-w64-mingw32-windres -i "$program" -O rc | grep -q '^1 24 /\* RT_MANIFEST' ||
    fail "the program has no manifest"

answer=$(wine "$program" --version | tr -d '\r')
[[ "$answer" == "vexlume-script-maker $version" ]] || fail "--version said \"$answer\""

wine "$program" --create --steps 2 --wait 5 --name 'Xü' > "$build/created.cfg"
printf 'set name -=ZOK=-X\xfc\r\nwait 5\r\nset name -=ZOK=-X\xfc\r\nwait 5\r\n\r\n' |
    cmp -s - "$build/created.cfg" || fail "--create wrote $(od -An -c "$build/created.cfg" | head -3)"
if [[ -x build/app/vexlume-script-maker ]]; then
    build/app/vexlume-script-maker --create --steps 3 | cmp -s - <(wine "$program" --create --steps 3) ||
        fail "--create wrote other bytes than the Linux build"
fi
if wine "$program" --create --steps 1 --name 'Ωmega' > "$build/refused.cfg" 2>/dev/null ||
    [[ -s "$build/refused.cfg" ]]; then
    fail "a name the code page lacks was written"
fi

# The console companion, as an interactive cmd runs it by the program's name: waited for, its
# message before the next prompt, its exit status kept (the window program alone is not waited
# for, and its status is lost).
printf 'vexlume-script-maker --create --steps abc\r\necho status=%%ERRORLEVEL%%\r\n' \
    > "$build/cmd-input.txt"
answer=$(cd "$stage" && wine cmd < "../../cmd-input.txt" 2>&1 | tr -d '\r' |
    grep -o -e 'does not start with a number' -e 'status=[0-9]*' | paste -sd' ')
[[ "$answer" == "does not start with a number status=2" ]] ||
    fail "cmd did not wait for the console companion: \"$answer\""
# On a console, messages are the console's characters, whatever its code page.
# (script gives it a terminal, which Wine takes as the console; its cursor codes are taken out.)
command='wine cmd /c "chcp 850 >nul & vexlume-script-maker --create --output Z:\\nowhere\\Jürgen.cfg"'
answer=$(cd "$stage" && script -qc "$command" /dev/null | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' |
    tr -d '\r')
grep -q 'Jürgen' <<<"$answer" || fail "the console showed $(od -An -c <<<"$answer" | head -4)"

# The window, on a virtual screen with no window manager: shown with its title and the values of
# its fields; Create script from the Edit menu, the caret put at the end of the second name from
# the keyboard, a click on the red swatch and File > Save As, as a user does it. The file saved
# must hold the code there and nowhere else (the window's picture: build-windows/window.png).
# Menus and swatches are clicked where the window's fixed layout puts them; the caret is placed
# with keys, as line heights follow the fonts Wine has. Closing is left to the window tests
# (test_closing), which run under Wine too.
# Wine's server of the runs above knows no screen: the window's run starts one of its own.
wineserver -k 2>/dev/null || true
saved="$build/window.cfg"
rm -f "$saved"
xvfb-run -a -s "-screen 0 800x700x24" bash -c '
    wine "$1" &
    program=$!
    window=$(timeout 60 xdotool search --sync --name "Flashing Name Script Maker\$" | head -1) ||
        exit 3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    shot() { import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1"; }
    # Mapped is not yet painted: wait for the picture to show more than black.
    for _ in $(seq 60); do
        sleep 1
        shot "$2"
        [[ $(convert "$2" -format "%[fx:mean>0.05]" info:) == 1 ]] && break
    done
    # The Steps field shows its "10": dark pixels inside its white box.
    [[ $(convert "$2" -crop 60x12+222+268 -format "%[fx:minima<0.3]" info:) == 1 ]] || exit 6
    sleep 1
    click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.5; }
    click 59 7 && xdotool key Up Return && sleep 1 # Edit > Create script, the last item
    click 200 312                                  # into the editor, on its first line
    xdotool key ctrl+Home Down Down End && sleep 0.5
    click 60 197                                   # the red swatch
    xdotool mousemove 0 0 && sleep 1
    shot "$2"
    click 15 7 && xdotool key Down Down Return     # File > Save As
    timeout 30 xdotool search --sync --name "^Save\$" >/dev/null || exit 7
    sleep 1
    xdotool type --delay 20 "Z:${3//\//\\}" && xdotool key Return
    for _ in $(seq 30); do
        [[ -s "$3" ]] && break
        sleep 1
    done
    kill -0 "$program" 2>/dev/null || exit 4 # still running after all that
    kill "$program"
' window "$program" "$build/window.png" "$(realpath "$saved")" ||
    fail "the window check ended with status $?"
line='set name -=ZOK=-Quillo-\r\nwait 10\r\n'
{ printf "$line"; printf 'set name -=ZOK=-Quillo-^1\r\nwait 10\r\n'
  for _ in $(seq 8); do printf "$line"; done; printf '\r\n'; } | cmp -s - "$saved" ||
    fail "the window saved $(od -An -c "$saved" | head -4)"

# The installer, silently, then the program it installed, then the uninstaller.
wineserver -k 2>/dev/null || true
installed="$WINEPREFIX/drive_c/Program Files/Vexlume Script Maker"
wine "$build/vexlume-script-maker-$version-setup.exe" /S
[[ -f "$installed/vexlume-script-maker.exe" ]] || fail "the installer installed nothing"
answer=$(wine "$installed/vexlume-script-maker.exe" --version | tr -d '\r')
[[ "$answer" == "vexlume-script-maker $version" ]] || fail "the installed program said \"$answer\""
wine "$installed/uninstall.exe" /S
# The uninstaller copies itself away and goes on from there: wait for it.
for _ in $(seq 30); do
    [[ -e "$installed" ]] || break
    sleep 1
done
[[ ! -e "$installed" ]] || fail "the uninstaller left $(ls "$installed")"

# The installer's entry among the installed programs, read back from the registry; the program
# neither replaced nor removed while it runs, then removed whole once closed; an install for the
# user alone, and its removal.
wineserver -w
setup="$build/vexlume-script-maker-$version-setup.exe"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\VexlumeScriptMaker'
where='C:\Program Files\Vexlume Script Maker'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vexlume Script Maker.lnk"
# The uninstaller of the folder $1, silently; the folder, the entry under $2 and the shortcut $3
# gone ($4 says which install).
uninstall_all() {
    wine "$1/uninstall.exe" /S
    # It hands over to a copy of itself: wait for that.
    for _ in $(seq 30); do
        [[ -e "$1" ]] || break
        sleep 1
    done
    wineserver -w
    [[ ! -e "$1" ]] || fail "the uninstaller $4 left $(ls "$1")"
    ! wine reg query "$2\\$key" >/dev/null 2>&1 || fail "the uninstaller $4 left the entry"
    [[ ! -e "$3" ]] || fail "the uninstaller $4 left the shortcut"
}
wine "$setup" /S || fail "the installer ended with status $?"
entry=$(wine reg query "HKLM\\$key" | tr -d '\r') || fail "the installer listed no entry"
kib=$(find "$stage" -type f -printf '%s\n' |
    awk '{ bytes += $1 } END { print int((bytes + 1023) / 1024) }')
for value in "DisplayName|REG_SZ|Vexlume Script Maker" "DisplayVersion|REG_SZ|$version" \
    "Publisher|REG_SZ|Vexlume Team" "DisplayIcon|REG_SZ|$where\\vexlume-script-maker.exe" \
    "InstallLocation|REG_SZ|$where" "UninstallString|REG_SZ|\"$where\\uninstall.exe\"" \
    "QuietUninstallString|REG_SZ|\"$where\\uninstall.exe\" /S" \
    "EstimatedSize|REG_DWORD|$(printf '0x%x' "$kib")"; do
    grep -qxF "    ${value//|/    }" <<<"$entry" || fail "the entry has no ${value//|/ }: $entry"
done
[[ -f "$shortcut" ]] || fail "the installer made no Start-menu shortcut"
# With the window open: the installer over it and the uninstaller, run where it lies so that its
# status is its own, both fail and leave everything in place. "_?=" keeps the uninstaller from
# running a copy of itself, and only unquoted, as the end of the command line: a batch file hands
# it over so. The window's run starts a Wine server of its own, one that knows the screen; each
# run waits for its server to end, as wineserver -k would lose what it has not yet written of the
# registry.
printf '@"%s\\uninstall.exe" /S _?=%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$where" "$where" \
    > "$build/uninstall-in-place.bat"
wineserver -w
why=$(xvfb-run -a -s "-screen 0 800x700x24" bash -c '
    wine "$1" &
    program=$!
    timeout 60 xdotool search --sync --name "Flashing Name Script Maker\$" >/dev/null ||
        { echo "the window did not show"; kill "$program"; exit 1; }
    wine "$2" /S && echo "the installer replaced the program while it ran"
    wine cmd /c "Z:${3//\//\\}" && echo "the uninstaller ended with status 0 while the program ran"
    kill -0 "$program" 2>/dev/null || echo "the program ended"
    kill "$program"
    wineserver -w
' running "$installed/vexlume-script-maker.exe" "$setup" "$(realpath "$build/uninstall-in-place.bat")" \
    2>/dev/null)
[[ -z "$why" ]] || fail "with the window open, ${why//$'\n'/; }"
for file in vexlume-script-maker.exe Qt6Core.dll platforms/qwindows.dll uninstall.exe; do
    [[ -f "$installed/$file" ]] || fail "the uninstaller removed $file while the program ran"
done
wine reg query "HKLM\\$key" >/dev/null 2>&1 || fail "the uninstaller removed the entry while the program ran"
[[ -f "$shortcut" ]] || fail "the uninstaller removed the shortcut while the program ran"
uninstall_all "$installed" HKLM "$shortcut" "after the program closed"

# For the user alone: in their own Programs folder, the entry and the shortcut theirs.
wineserver -w
own=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')")/Programs/Vexlume\ Script\ Maker
own_shortcut=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs/Vexlume\ Script\ Maker.lnk
wine "$setup" /S /CurrentUser || fail "the installer for the user ended with status $?"
[[ -f "$own/vexlume-script-maker.exe" ]] || fail "the installer for the user put nothing in $own"
[[ ! -e "$installed" ]] || fail "the installer for the user installed for all users"
wine reg query "HKCU\\$key" /v InstallLocation | tr -d '\r' | grep -qF "REG_SZ    $(winepath -w "$own")" ||
    fail "the install for the user has no entry of the user's"
! wine reg query "HKLM\\$key" >/dev/null 2>&1 || fail "the install for the user has an entry for all users"
[[ -f "$own_shortcut" ]] || fail "the installer for the user made no shortcut of the user's"
uninstall_all "$own" HKCU "$own_shortcut" "of the install for the user"
echo "Windows package check: the uninstall entry, the program kept while it runs, the install for the user work"
echo "Windows package check: --version, --create, the console companion in cmd, the window ($build/window.png), install and uninstall work"
