#!/usr/bin/env bash
# The real program in a real X server (Xvfb, no window manager): started with
# a saved tree file and Qt's options for the style and the window's size,
# its window photographed, then ended through its File menu with the
# keyboard.
#
#   xvfb-screenshot.sh MIRVAK_EXECUTABLE SCREENSHOT.png
#
# Fails when the window does not come up under the file's name, when the
# picture is blank, or when the program does not end with status 0 after
# Datei > Beenden. The picture stays behind for a look.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 MIRVAK_EXECUTABLE SCREENSHOT.png" >&2
    exit 2
fi
mirvak=$1
shot=$2

if [[ -z "${MIRVAK_IN_XVFB:-}" ]]; then
    for tool in xvfb-run xdotool import identify; do
        command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
    done
    exec xvfb-run -a -s "-screen 0 1024x768x24" env MIRVAK_IN_XVFB=1 "$0" "$@"
fi

work=$(mktemp -d)
program=
cleanup() {
    if [[ -n "$program" ]] && kill -0 "$program" 2>/dev/null; then
        kill "$program" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The real X server, and a profile of its own.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"

# A tree of three levels, saved by the program itself.
tree=$work/Baum.MVK
"$mirvak" --insert 50,10,90,30,70,20,40,60,80,5,15,25,35,45,55,65,75,85,95,1,2,3 --save "$tree"

"$mirvak" -style Fusion -geometry 820x600+20+30 "$tree" >"$work/out.txt" 2>&1 &
program=$!

# The window, under the file's name; a guard against a program that never
# shows it.
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Baum\.MVK - BBaum-Testprogramm$" | head -n 1) || {
    echo "the window did not come up" >&2
    cat "$work/out.txt" >&2
    exit 1
}
echo "window $window: $(xdotool getwindowname "$window")"
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
if ! grep -q "Geometry: 820x600" <<<"$geometry"; then
    echo "the window did not take the size -geometry asked for" >&2
    exit 1
fi

# Without a window manager nobody gives the window the focus.
xdotool windowfocus --sync "$window"

# Caps Lock and Num Lock on: their status bar panes show UF and NUM.
xdotool key Caps_Lock Num_Lock

# Photographed once it is drawn: menu, tool bar, tree and status bar give
# far more than a handful of colours; a blank or half-drawn screen has few.
colours=0
for _ in $(seq 1 40); do
    sleep 0.25
    import -window root "$shot"
    colours=$(identify -format %k "$shot")
    if (( colours > 16 )); then
        break
    fi
done
echo "screenshot $shot: $(identify -format '%wx%h' "$shot"), $colours colours"
if (( colours <= 16 )); then
    echo "the screenshot is (nearly) blank" >&2
    exit 1
fi
xdotool key Caps_Lock Num_Lock

# Datei > Beenden with the keyboard; the document is unchanged, so the
# program ends at once, with status 0.
xdotool windowfocus --sync "$window"
xdotool key alt+d
sleep 0.5
xdotool key b
status=0
for _ in $(seq 1 80); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$program" 2>/dev/null; then
    echo "the program did not end after Datei > Beenden" >&2
    exit 1
fi
wait "$program" || status=$?
program=
if (( status != 0 )); then
    echo "the program ended with status $status" >&2
    cat "$work/out.txt" >&2
    exit 1
fi
echo "ended with status 0"
