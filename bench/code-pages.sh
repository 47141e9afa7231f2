#!/usr/bin/env bash
# Open -> Rot13 -> Save of a 100 MB Windows-1252 text (mostly ASCII, about 1% typographic
# characters) and a 100 MB Russian text in Windows-1251, each in the real window of the language
# that suggests its code page, against vim reading and writing the same file in that code page
# (`++enc`), in one run; and the 100 MB valid UTF-8 file beside them, as a check that its figures
# stay. Prints the ratios.
# Usage: bench/code-pages.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench="$build/bench/editor_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/^$1 \([0-9.]*\).*/\1/p" "$2"; }

# kind, the code page's name for vim, the LANG that suggests it
compare() {
    local kind=$1 encoding=$2 lang=$3 file="$work/text-$1.txt"
    "$bench" --generate "$file" 100 "$kind"
    LANG=$lang LC_ALL= "$bench" "$file" > "$work/result-$kind" 2>/dev/null
    grep -q "saved bytes match" "$work/result-$kind" ||
        { echo "saved bytes differ: $kind" >&2; exit 1; }
    local ours ours_peak vim_seconds vim_kb
    ours=$(field open+rot13+save "$work/result-$kind")
    ours_peak=$(field 'open+rot13+save peak' "$work/result-$kind")
    local enc=()
    [[ $encoding == utf-8 ]] || enc=("++enc=$encoding")
    /usr/bin/time -f '%e %M' -o "$work/vim-time" \
        vim -es -u NONE -i NONE -c 'set encoding=utf-8' -c "edit ${enc[*]} $file" \
        -c 'normal! ggg?G' -c "write! $work/vim-output.txt" -c 'quit!'
    read -r vim_seconds vim_kb < "$work/vim-time"
    rm -f "$work/vim-output.txt"
    echo "100 MB $kind, Open -> Rot13 -> Save (LANG=$lang):"
    echo "  quirlpad ${ours} s, peak ${ours_peak} MB"
    echo "  vim      ${vim_seconds} s, peak $((vim_kb / 1024)) MB (++enc=$encoding)"
    awk -v o="$ours" -v v="$vim_seconds" -v op="$ours_peak" -v vp="$vim_kb" 'BEGIN {
        printf "  time / vim time:  %.2f (target at most 0.25)\n", o / v
        printf "  peak / vim peak:  %.2f (target at most 1.0)\n", op * 1024 / vp
    }'
}
compare cp1252 cp1252 en_US.UTF-8
compare cp1251 cp1251 ru_RU.UTF-8
compare utf8 utf-8 en_US.UTF-8
