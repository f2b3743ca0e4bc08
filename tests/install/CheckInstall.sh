#!/usr/bin/env bash
# Checks what `cmake --install` puts under a prefix, as a user's desktop would
# read it. Usage:
#   CheckInstall.sh install CMAKE BUILD_DIR PREFIX   installs into a fresh PREFIX
#   CheckInstall.sh CHECK PREFIX                     runs one check on PREFIX
# where CHECK is files, run, desktop, appstream, manual or mime.
set -euo pipefail

APP_ID=io.github.mirvak.Mirvak
MIME_TYPE=application/x-mirvak
MIME_ICON=application-x-mirvak
ICON_SIZES=(16 22 24 32 48 64 128 256)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; scripts/setup.sh lists it)"
}

# The value of KEY in the [Desktop Entry] group of FILE.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

check_install() {
    local cmake=$1 build=$2 prefix=$3
    rm -rf "$prefix"
    "$cmake" --install "$build" --prefix "$prefix" >/dev/null
}

# Exactly the expected files, nothing more; the icons at their sizes; the ids
# that tie the files together agree.
check_files() {
    local prefix=$1
    local expected=(
        bin/mirvak
        "share/applications/$APP_ID.desktop"
        "share/metainfo/$APP_ID.metainfo.xml"
        "share/mime/packages/$APP_ID.xml"
        share/man/man1/mirvak.1
        "share/icons/hicolor/scalable/apps/$APP_ID.svg"
        "share/icons/hicolor/scalable/mimetypes/$MIME_ICON.svg"
    )
    local size
    for size in "${ICON_SIZES[@]}"; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
                   "share/icons/hicolor/${size}x${size}/mimetypes/$MIME_ICON.png")
    done
    local want have
    want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
    have=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
    if [ "$want" != "$have" ]; then
        diff <(echo "$want") <(echo "$have") >&2 || true
        fail "the installed files differ from the expected ones (< expected, > installed)"
    fi
    [ -x "$prefix/bin/mirvak" ] || fail "bin/mirvak is not executable"

    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    local png dims
    for size in "${ICON_SIZES[@]}"; do
        for png in "$prefix/share/icons/hicolor/${size}x${size}"/*/*.png; do
            [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
            dims=$(od -An -j16 -N8 -tu1 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
            [ "$dims" = "${size}x${size}" ] || fail "$png is $dims, not ${size}x${size}"
        done
    done
    local svg
    for svg in "$prefix"/share/icons/hicolor/scalable/*/*.svg; do
        xmllint --noout "$svg" || fail "$svg is not well-formed"
    done

    local desktop=$prefix/share/applications/$APP_ID.desktop
    local icon
    icon=$(desktop_value "$desktop" Icon)
    [ "$icon" = "$APP_ID" ] || fail "the desktop entry's Icon is '$icon', the installed icon is $APP_ID"
    [ "$(desktop_value "$desktop" MimeType)" = "$MIME_TYPE;" ] || fail "the desktop entry's MimeType is not $MIME_TYPE"
    grep -q "<mime-type type=\"$MIME_TYPE\">" "$prefix/share/mime/packages/$APP_ID.xml" ||
        fail "the file type package does not define $MIME_TYPE"
    local metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
    grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the AppStream id is not $APP_ID"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
        fail "the AppStream data does not launch $APP_ID.desktop"
    grep -q "<mediatype>$MIME_TYPE</mediatype>" "$metainfo" || fail "the AppStream data does not name $MIME_TYPE"
}

# The installed program runs from the prefix without a screen, and the
# AppStream data's newest release and the manual page carry its version.
check_run() {
    local prefix=$1 out
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --insert 3,1,2 --list inorder) ||
        fail "the installed program failed"
    [ "$out" = $'1: 1 (0)\n2: 2 (0)\n3: 3 (0)' ] || fail "the installed program printed: $out"

    local version release
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --version) ||
        fail "mirvak --version failed"
    version=${version#mirvak }
    release=$(grep -oE '<release version="[^"]*"' "$prefix/share/metainfo/$APP_ID.metainfo.xml" | head -n 1)
    [ "$release" = "<release version=\"$version\"" ] ||
        fail "the newest AppStream release is '$release', the program's version $version"
    grep -qE "^\.TH MIRVAK 1 [0-9-]+ \"Mirvak $version\"" "$prefix/share/man/man1/mirvak.1" ||
        fail "the manual page's .TH does not name version $version"
}

check_desktop() {
    need desktop-file-validate desktop-file-utils
    local desktop=$1/share/applications/$APP_ID.desktop report
    # Hints (several main categories: Education and Science both) are fine;
    # warnings and errors are not.
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    if grep -E ': (warning|error):' <<<"$report" >&2; then
        fail "desktop-file-validate reports the lines above"
    fi
    local key
    for key in Name GenericName Comment Keywords; do
        [ -n "$(desktop_value "$desktop" "$key")" ] || fail "the desktop entry has no $key"
    done
    [ "$(desktop_value "$desktop" Exec)" = "mirvak %f" ] || fail "the desktop entry's Exec is not 'mirvak %f'"
    local categories
    categories=$(desktop_value "$desktop" Categories)
    [[ ";$categories" == *";Education;"* && ";$categories" == *";Science;"* ]] ||
        fail "the desktop entry's Categories '$categories' lack Education or Science"
}

check_appstream() {
    need appstreamcli appstream
    appstreamcli validate --no-net --no-color "$1/share/metainfo/$APP_ID.metainfo.xml" >&2 ||
        fail "appstreamcli validate"
}

# The options a help text lists: its lines that start with two spaces and a
# dash, up to the first argument or description.
options_of() {
    grep -oE '^  -[-a-zA-Z]+(, +--?[-a-zA-Z]+)*' | grep -oE -- '--?[a-zA-Z][-a-zA-Z]*' || true
}

# The page renders without a warning and describes every option that --help
# lists, the two print options, which act only in the window's run, and every
# option that --help-all adds once it prints on standard output (Qt's own,
# which Qt accepts with one dash or two).
check_manual() {
    need groff groff-base
    local page=$1/share/man/man1/mirvak.1 warnings
    warnings=$(groff -k -man -ww -z "$page" 2>&1) || fail "groff: $warnings"
    [ -z "$warnings" ] || fail "groff warns: $warnings"

    local help own qt=
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1/bin/mirvak" --help) || fail "mirvak --help failed"
    own=$(options_of <<<"$help")
    [ -n "$own" ] || fail "mirvak --help lists no options"
    if help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1/bin/mirvak" --help-all 2>/dev/null); then
        qt=$(options_of <<<"$help" | grep -vxF -f <(echo "$own") || true)
    fi

    # The tags of the paragraphs under OPTIONEN: the lines that follow .TP or .TQ.
    local tags
    tags=$(awk '/^\.SH OPTIONEN/ { inside = 1; next } /^\.SH / { inside = 0 }
                inside && (previous == ".TP" || previous == ".TQ") { print } { previous = $0 }' "$page")
    # As groff source every - is escaped; the name must not be the start of a
    # longer one.
    local option name pattern missing=()
    for option in $own --print --print-to; do
        pattern=$(sed 's/-/\\\\-/g' <<<"$option")
        grep -qE "${pattern}([^-a-zA-Z\\]|\$)" <<<"$tags" || missing+=("$option")
    done
    for option in $qt; do
        name=$(sed 's/^-*//; s/-/\\\\-/g' <<<"$option")
        grep -qE "(^|[^-a-zA-Z\\])(\\\\-){1,2}${name}([^-a-zA-Z\\]|\$)" <<<"$tags" || missing+=("$option")
    done
    [ ${#missing[@]} -eq 0 ] || fail "the manual page's OPTIONEN do not describe: ${missing[*]}"

    local heading
    for heading in 'ÜBERSICHT' 'BESCHREIBUNG' 'OPTIONEN' 'DATEIFORMAT' 'EXIT\-STATUS' 'BEISPIELE'; do
        grep -qxF ".SH $heading" "$page" || fail "the manual page has no section $heading"
    done
}

# The file type package is well-formed and builds a MIME database in which
# both spellings of the extension, .MVK and .mvk, lead to the type.
check_mime() {
    need xmllint libxml2-utils
    need update-mime-database shared-mime-info
    local package=$1/share/mime/packages/$APP_ID.xml
    xmllint --noout "$package" "$1/share/metainfo/$APP_ID.metainfo.xml" || fail "xmllint"
    local database
    database=$(mktemp -d)
    trap 'rm -rf "$database"' RETURN
    mkdir "$database/packages"
    cp "$package" "$database/packages/"
    local report
    report=$(update-mime-database "$database" 2>&1 | grep -v -e 'not in the search path' \
        -e '^set by the XDG' -e '^environment variables' -e '^be able to find' -e '^directories currently' \
        -e '^- ' -e '^$' || true)
    [ -z "$report" ] || fail "update-mime-database: $report"
    # The database keeps a glob that ignores case in lower case and marks one
    # that does not with ":cs"; *.mvk without the mark matches *.MVK as well.
    grep -qxF "50:$MIME_TYPE:*.mvk" "$database/globs2" || fail "no glob *.mvk ignoring case for $MIME_TYPE"
    grep -q '<comment>B-Baum-Datei</comment>' "$database/$MIME_TYPE.xml" || fail "the file type has no comment B-Baum-Datei"
    grep -qxF "$MIME_TYPE:$MIME_ICON" "$database/icons" || fail "the file type's icon is not $MIME_ICON"
}

case ${1:-} in
install) check_install "$2" "$3" "$4" ;;
files | run | desktop | appstream | manual | mime) "check_$1" "$2" ;;
*) fail "unknown check '${1:-}'" ;;
esac
