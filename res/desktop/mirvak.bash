# Tab completion of mirvak's command line in bash: its options, the values of
# those that take a word from a short list, and after an option that names a
# file the files of its kind and the folders to go on into: B-Baum-Dateien
# after --save and --print and as the file opened first, steps files after
# --script and --write-script, pictures after --export, PDF files after
# --worksheet, and PDF, HTML and Markdown files after --export-steps.
# Installed as share/bash-completion/completions/mirvak, where bash-completion
# finds it the first time mirvak is completed.

# The options, as --help lists them.
_mirvak_options='-h --help --help-all -v --version --lang
--insert --remove --half-page --save --export --layout --zoom --crop --fit --fold --focus --list --find --explain
--script --random --fill --write-script --export-steps --steps-after-only
--worksheet --tasks --kinds --keys --seed --print --print-to'

# Adds to COMPREPLY the files that begin with $cur and end in one of the
# extensions given, in either case (.MVK and .mvk), and the folders.
_mirvak_files()
{
    local extension pattern i c
    for extension in "$@"; do
        pattern=
        for ((i = 0; i < ${#extension}; i++)); do
            c=${extension:i:1}
            pattern+="[${c^^}${c,,}]"
        done
        COMPREPLY+=($(compgen -f -X "!*.$pattern" -- "$cur"))
    done
    COMPREPLY+=($(compgen -d -- "$cur"))
    # Names quoted as the shell needs them, folders with a slash.
    compopt -o filenames 2>/dev/null
}

_mirvak()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev= before=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    ((COMP_CWORD > 1)) && before=${COMP_WORDS[COMP_CWORD - 2]}
    # bash splits --save=baum.MVK into the words --save, = and baum.MVK.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $before == -* ]]; then
        prev=$before
        before=
    fi
    local IFS=$'\n'
    COMPREPLY=()

    case $prev in
    --save | --print) _mirvak_files mvk ;;
    --script | --write-script) _mirvak_files txt ;;
    --export) _mirvak_files png svg pdf ;;
    --worksheet) _mirvak_files pdf ;;
    --export-steps) _mirvak_files pdf html md ;;
    --kinds) COMPREPLY=($(compgen -W $'insert\nremove\nmixed' -- "$cur")) ;;
    --layout) COMPREPLY=($(compgen -W $'fixed\ntidy' -- "$cur")) ;;
    --lang) COMPREPLY=($(compgen -W $'de\nen' -- "$cur")) ;;
    --list) COMPREPLY=($(compgen -W $'levelorder\ninorder' -- "$cur")) ;;
    --fill)
        COMPREPLY=($(compgen -W $'asc,\ndesc,' -- "$cur"))
        compopt -o nospace 2>/dev/null
        ;;
    --print-to) COMPREPLY=($(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur")) ;;
    --half-page) COMPREPLY=($(compgen -W $'1\n2\n3\n4' -- "$cur")) ;;
    --insert | --remove | --find | --random | --zoom | --fit | --fold | --focus | --tasks | --keys | --seed) ;;  # keys and numbers
    *)
        if [[ $before == --print-to ]]; then
            _mirvak_files mvk  # the file after the printer
        elif [[ $cur == -* ]]; then
            IFS=$' \n'
            COMPREPLY=($(compgen -W "$_mirvak_options" -- "$cur"))
        else
            _mirvak_files mvk
        fi
        ;;
    esac
}

complete -F _mirvak mirvak
