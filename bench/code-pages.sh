#!/usr/bin/env bash
# Open -> Rot13 -> Save of a 100 MB Windows-1252 text (mostly ASCII, about 1% typographic
# characters), a 100 MB Russian text in Windows-1251, a 100 MB Japanese text in Shift_JIS and a
# 100 MB Chinese text in GB18030, each in the real window of the language that suggests its code
# page, against vim reading and writing the same file in that code page (`++enc`), in one run;
# and the 100 MB valid UTF-8 file beside them, as a check that its figures stay. Prints the ratios.
# Usage: bench/code-pages.sh [build-dir] [kind...]   (kinds: cp1252 cp1251 cp932 gb18030 utf8)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
kinds=(cp1252 cp1251 cp932 gb18030 utf8)
[[ $# -eq 0 ]] || kinds=("$@")
bench="$build/bench/editor_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/^$1 \([0-9.]*\).*/\1/p" "$2"; }

# kind, the code page's name for vim, the LANG that suggests it, the name the file must be read as,
# the time target
compare() {
    local kind=$1 encoding=$2 lang=$3 name=$4 target=$5 file="$work/text-$1.txt"
    "$bench" --generate "$file" 100 "$kind"
    LANG=$lang LC_ALL= "$bench" --open-rot13-save "$file" > "$work/result-$kind" 2>/dev/null
    grep -q "saved bytes match" "$work/result-$kind" ||
        { echo "saved bytes differ: $kind" >&2; exit 1; }
    grep -qx "read as $name" "$work/result-$kind" ||
        { echo "$kind not read as $name: $(grep '^read as' "$work/result-$kind")" >&2; exit 1; }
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
    echo "  quirlpad ${ours} s, peak ${ours_peak} MB ($(grep -E '^(open|rot13|save) ' \
        "$work/result-$kind" | tr '\n' ' '))"
    echo "  vim      ${vim_seconds} s, peak $((vim_kb / 1024)) MB (++enc=$encoding)"
    awk -v o="$ours" -v v="$vim_seconds" -v op="$ours_peak" -v vp="$vim_kb" -v t="$target" 'BEGIN {
        printf "  time / vim time:  %.2f (target at most %s)\n", o / v, t
        printf "  peak / vim peak:  %.2f (target at most 1.0)\n", op * 1024 / vp
    }'
}
for kind in "${kinds[@]}"; do
    case $kind in
        cp1252) compare cp1252 cp1252 en_US.UTF-8 Windows-1252 0.25 ;;
        cp1251) compare cp1251 cp1251 ru_RU.UTF-8 Windows-1251 0.25 ;;
        cp932) compare cp932 cp932 ja_JP.UTF-8 Shift_JIS 0.3 ;;
        gb18030) compare gb18030 gb18030 zh_CN.UTF-8 GB18030 0.3 ;;
        utf8) compare utf8 utf-8 en_US.UTF-8 UTF-8 0.25 ;;
        *) echo "unknown kind: $kind" >&2; exit 2 ;;
    esac
done
