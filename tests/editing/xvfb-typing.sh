#!/bin/bash
# The real program in a real X server, typed at as a user types: F3 and keys
# with Enter several times, F4 and a key, a listing opened from the menu and
# closed, then Ctrl+S, the file name typed into the file dialog. The saved
# file must hold exactly the keys left, ascending.
#
#   xvfb-typing.sh MIRVAK WORKDIR
#
# MIRVAK is the program; WORKDIR a folder for the saved file, the profile,
# the program's output and two screenshots: the key dialog as it first opens
# (keydialog.png) and the listing (listing.png). Needs xvfb-run, xdotool and ImageMagick's import.
set -u

if [ "${XVFB_TYPING_INSIDE:-}" != 1 ]; then
    mirvak=$1
    work=$2
    for tool in xvfb-run xdotool import; do
        command -v "$tool" >/dev/null || { echo "xvfb-typing: $tool is missing" >&2; exit 1; }
    done
    rm -rf "$work"
    mkdir -p "$work"
    XVFB_TYPING_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$mirvak" "$work"
fi

mirvak=$1
work=$2
saved=$work/keys.MVK
# xdotool matches window titles by regular expressions in the current locale;
# only a UTF-8 one finds "Löschen aus B-Baum".
export LC_ALL=C.UTF-8
export XDG_CONFIG_HOME=$work/profile
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM

pid=
fail() {
    echo "xvfb-typing: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    echo "--- program output" >&2
    cat "$work/mirvak.log" >&2
    exit 1
}

# The window of that exact title, once it is mapped; its id on stdout.
wait_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] || fail "no window \"$1\""
    echo "$id"
}

# Until no window of that title is mapped.
wait_gone() {
    local i
    for i in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window \"$1\" did not close"
}

# There is no window manager: the main window gets the keyboard focus
# directly, once at the start.
focus() {
    xdotool windowfocus --sync "$1" || fail "could not focus window $1"
    sleep 0.2
}

# From then on the program moves the focus itself: to a dialog when it
# opens, back to the main window when it closes.
has_focus() {
    local i
    for i in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && { sleep 0.2; return 0; }
        sleep 0.1
    done
    fail "$2 does not have the focus"
}

"$mirvak" >"$work/mirvak.log" 2>&1 &
pid=$!

main=$(wait_window "Unbenannt - BBaum-Testprogramm") || exit 1
focus "$main"

insert() {
    xdotool key F3
    local dialog
    dialog=$(wait_window "Eingabe in B-Baum") || exit 1
    has_focus "$dialog" "the key dialog"
    [ -e "$work/keydialog.png" ] || import -window root "$work/keydialog.png" || fail "no screenshot"
    xdotool type --delay 50 "$1"
    xdotool key Return
    wait_gone "Eingabe in B-Baum"
    has_focus "$main" "the main window after the key dialog"
}

for key in 50 10 30 20 40 65535 0 30; do
    insert "$key"
done

xdotool key F4
dialog=$(wait_window "Löschen aus B-Baum") || exit 1
has_focus "$dialog" "the delete dialog"
xdotool type --delay 50 "20"
xdotool key Return
wait_gone "Löschen aus B-Baum"
has_focus "$main" "the main window after the delete dialog"

# The level-order listing, from the Aktionen menu by its mnemonics.
xdotool key alt+t
sleep 0.5
xdotool key b
listing=$(wait_window "Inhalt des B-Baums") || exit 1
has_focus "$listing" "the listing"
sleep 0.5
import -window root "$work/listing.png" || fail "no screenshot"
xdotool key Return
wait_gone "Inhalt des B-Baums"
has_focus "$main" "the main window after the listing"

xdotool key ctrl+s
files=$(wait_window "Speichern unter") || exit 1
has_focus "$files" "the file dialog"
xdotool type --delay 20 "$saved"
xdotool key Return
for i in $(seq 100); do
    [ -s "$saved" ] && break
    sleep 0.1
done
[ -s "$saved" ] || fail "nothing saved to $saved"
wait_gone "Speichern unter"
has_focus "$main" "the main window after the file dialog"

# The program ends through Datei, Beenden; nothing is left to save.
xdotool key alt+d
sleep 0.5
xdotool key b
for i in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    fail "the program did not end"
fi
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# 6 keys: 0, 10, 30, 40, 50, 65535; count and keys little-endian.
printf '\x06\x00\x00\x00\x00\x00\x0a\x00\x1e\x00\x28\x00\x32\x00\xff\xff' >"$work/expected.MVK"
if ! cmp "$saved" "$work/expected.MVK"; then
    echo "saved:" >&2
    od -An -tx1 "$saved" >&2
    echo "expected:" >&2
    od -An -tx1 "$work/expected.MVK" >&2
    fail "the saved file differs"
fi
echo "xvfb-typing: saved file as expected; screenshots in $work"
