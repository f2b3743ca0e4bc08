#!/usr/bin/env bash
# Checks what `cmake --install` puts under a prefix, as a user's desktop would
# read it. Usage:
#   CheckInstall.sh install CMAKE BUILD_DIR PREFIX   installs into a fresh PREFIX
#   CheckInstall.sh CHECK PREFIX                     runs one check on PREFIX
# where CHECK is files, run, desktop, appstream, manual, mime or completion.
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
        share/man/en/man1/mirvak.1
        share/mirvak/translations/mirvak_en.qm
        share/bash-completion/completions/mirvak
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
    # Software centres file the program where menus do.
    local menu store
    menu=$(desktop_value "$desktop" Categories | tr ';' '\n' | sed '/^$/d')
    store=$(sed -n 's|^ *<category>\(.*\)</category>$|\1|p' "$metainfo")
    [ "$menu" = "$store" ] || fail "the AppStream categories '${store//$'\n'/;}' are not the desktop entry's '${menu//$'\n'/;}'"
}

# The installed program runs from the prefix without a screen, and the
# AppStream data's newest release and the manual page carry its version.
check_run() {
    local prefix=$1 out
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --insert 3,1,2 --list inorder) ||
        fail "the installed program failed"
    [ "$out" = $'1: 1 (0)\n2: 2 (0)\n3: 3 (0)' ] || fail "the installed program printed: $out"
    # It finds its English texts where they are installed, and speaks German
    # without being asked, whatever the locale.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --lang en --help 2>&1) ||
        fail "mirvak --lang en --help failed: $out"
    [[ $out == "Usage: mirvak "* ]] || fail "the installed program speaks no English: $out"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$prefix/bin/mirvak" --help) ||
        fail "mirvak --help failed"
    [[ $out == "Aufruf: mirvak "* ]] || fail "the installed program does not speak German by default: $out"

    local version release
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --version) ||
        fail "mirvak --version failed"
    version=${version#mirvak }
    release=$(grep -oE '<release version="[^"]*"' "$prefix/share/metainfo/$APP_ID.metainfo.xml" | head -n 1)
    [ "$release" = "<release version=\"$version\"" ] ||
        fail "the newest AppStream release is '$release', the program's version $version"
    local page
    for page in "$prefix/share/man/man1/mirvak.1" "$prefix/share/man/en/man1/mirvak.1"; do
        grep -qE "^\.TH MIRVAK 1 [0-9-]+ \"Mirvak $version\"" "$page" ||
            fail "the manual page ${page#"$prefix"/}'s .TH does not name version $version"
    done
}

check_desktop() {
    need desktop-file-validate desktop-file-utils
    local desktop=$1/share/applications/$APP_ID.desktop report
    # Not even a hint: two main categories, for one, would show the program
    # twice in a menu.
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate reports: $report"
    local key
    for key in Name GenericName Comment Keywords; do
        [ -n "$(desktop_value "$desktop" "$key")" ] || fail "the desktop entry has no $key"
    done
    [ "$(desktop_value "$desktop" Exec)" = "mirvak %f" ] || fail "the desktop entry's Exec is not 'mirvak %f'"
    # One main category, the one a learner looks in, and the subject.
    local categories
    categories=$(desktop_value "$desktop" Categories)
    [ "$categories" = "Education;ComputerScience;" ] ||
        fail "the desktop entry's Categories are '$categories', not Education;ComputerScience;"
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

# The pages, German and English, render without a warning and describe every
# option that --help lists, the two print options, which act only in the
# window's run, and every option that --help-all adds once it prints on
# standard output (Qt's own, which Qt accepts with one dash or two).
check_manual() {
    check_manual_page "$1" share/man/man1/mirvak.1 de OPTIONEN ÜBERSICHT \
        'ÜBERSICHT' 'BESCHREIBUNG' 'OPTIONEN' 'DATEIFORMAT' 'EXIT\-STATUS' 'BEISPIELE'
    check_manual_page "$1" share/man/en/man1/mirvak.1 en OPTIONS SYNOPSIS \
        'SYNOPSIS' 'DESCRIPTION' 'OPTIONS' '"FILE FORMAT"' '"EXIT STATUS"' 'EXAMPLES'
}

# check_manual_page PREFIX PAGE LANGUAGE OPTIONS SYNOPSIS HEADING...: the
# page in LANGUAGE, with its sections of the options and the synopsis so
# named, and the headings it must have.
check_manual_page() {
    need groff groff-base
    local prefix=$1 page=$1/$2 language=$3 options=$4 synopsis_heading=$5 warnings
    local name=$2
    shift 5
    warnings=$(groff -k -man -ww -z "$page" 2>&1) || fail "groff: $warnings"
    [ -z "$warnings" ] || fail "groff warns on $page: $warnings"

    local help own qt=
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --lang "$language" --help) ||
        fail "mirvak --help failed"
    own=$(options_of <<<"$help")
    [ -n "$own" ] || fail "mirvak --help lists no options"
    if help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirvak" --lang "$language" --help-all 2>/dev/null); then
        qt=$(options_of <<<"$help" | grep -vxF -f <(echo "$own") || true)
    fi

    # The tags of the paragraphs under OPTIONEN: the lines that follow .TP or .TQ.
    local tags
    tags=$(awk -v heading=".SH $options" '$0 == heading { inside = 1; next } /^\.SH / { inside = 0 }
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
    [ ${#missing[@]} -eq 0 ] || fail "the manual page $name's $options do not describe: ${missing[*]}"

    # The synopsis shows every option of the program's own, each in its place.
    local synopsis
    synopsis=$(awk -v heading=".SH $synopsis_heading" '$0 == heading { inside = 1; next } /^\.SH / { inside = 0 } inside' "$page")
    missing=()
    for option in $own --print --print-to; do
        pattern=$(sed 's/-/\\\\-/g' <<<"$option")
        grep -qE "${pattern}([^-a-zA-Z\\]|\\\\[^-]|\$)" <<<"$synopsis" || missing+=("$option")
    done
    [ ${#missing[@]} -eq 0 ] || fail "the manual page $name's $synopsis_heading does not show: ${missing[*]}"

    local heading
    for heading in "$@"; do
        grep -qxF ".SH $heading" "$page" || fail "the manual page $name has no section $heading"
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

# What the tab completion offers for the last of the words after "mirvak"
# (the word being completed), one per line, sorted; run in FOLDER.
completions() {
    local script=$1 folder=$2
    shift 2
    (cd "$folder" && bash --norc --noprofile -c '
        source "$0" || exit 1
        function=$(complete -p mirvak | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
        [ -n "$function" ] || { echo "no completion for mirvak" >&2; exit 1; }
        COMP_WORDS=(mirvak "$@")
        COMP_CWORD=$#
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        "$function" mirvak "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' "$script" "$@") | sed '/^$/d' | LC_ALL=C sort
}

# The completion offers every option that --help lists, and after the
# options that name a file the files of that kind, in either case, and the
# folders; also for --option=value, which bash splits at "=".
check_completion() {
    local script=$1/share/bash-completion/completions/mirvak
    [ -f "$script" ] || fail "$script is missing"
    script=$(realpath "$script")
    local folder
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' RETURN
    touch "$folder"/{baum.MVK,klein.mvk,'mit Leerzeichen.MVK',stunde.txt,bild.png,bild.SVG,bild.pdf,foto.jpg,notiz.md,seite.HTML}
    mkdir "$folder/ordner"

    local help own offered
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1/bin/mirvak" --help) || fail "mirvak --help failed"
    own=$(options_of <<<"$help" | LC_ALL=C sort)
    offered=$(completions "$script" "$folder" -)
    [ "$offered" = "$own" ] || {
        diff <(echo "$own") <(echo "$offered") >&2 || true
        fail "the completion of '-' is not the options of --help (< --help, > offered)"
    }

    # Each case is two entries: what is offered, then the words after
    # "mirvak", the last the one completed; each a list separated by "|".
    local trees='baum.MVK|klein.mvk|mit Leerzeichen.MVK|ordner'
    local cases=(
        '--save' '--sa'
        '--help|--help-all' '--he'
        "$trees" '--save|'
        "$trees" '--save|=|'
        "$trees" '--print|'
        "$trees" '--print-to|lp|'
        "$trees" ''
        "$trees" '--insert|5|'
        'ordner|stunde.txt' '--script|'
        'stunde.txt' '--write-script|st'
        'bild.SVG|bild.pdf|bild.png|ordner' '--export|'
        'bild.SVG|bild.pdf|bild.png' '--export|=|bild.'
        'fixed|tidy' '--layout|'
        'de|en' '--lang|'
        'en' '--lang|=|e'
        'inorder' '--list|i'
        '' '--insert|'
        '' '--zoom|'
        'bild.pdf|ordner' '--worksheet|'
        'bild.pdf|notiz.md|ordner|seite.HTML' '--export-steps|'
        'mixed' '--kinds|m'
        '' '--seed|'
    )
    local i want have failed=0
    local -a words
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        want=$(tr '|' '\n' <<<"${cases[i]}" | sed '/^$/d' | LC_ALL=C sort)
        IFS='|' read -r -a words <<<"${cases[i + 1]}|"
        have=$(completions "$script" "$folder" "${words[@]}")
        if [ "$have" != "$want" ]; then
            echo "mirvak ${cases[i + 1]//|/ }<Tab> offers '${have//$'\n'/, }', not '${want//$'\n'/, }'" >&2
            failed=1
        fi
    done
    [ $failed -eq 0 ] || fail "the completion offers the wrong words (above)"
}

case ${1:-} in
install) check_install "$2" "$3" "$4" ;;
files | run | desktop | appstream | manual | mime | completion) "check_$1" "$2" ;;
*) fail "unknown check '${1:-}'" ;;
esac
