#!/usr/bin/env bash
# Runs the end-to-end editor benchmark on generated files of 1, 10 and 100 MB (and 300 MB and
# 1 GB with --large) with LF, CR LF and mixed line breaks (the mixed file with some invalid
# UTF-8) and valid UTF-8, and on one 30 MB line beside 30 MB of ordinary lines; then does the
# same Open, Rot13, Save work on the 100 MB mixed and valid UTF-8 files with vim and with tr in
# the same run, and prints the ratios.
# Usage: bench/compare-editors.sh [--large] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=(1 10 100)
if [[ "${1:-}" == "--large" ]]; then
    sizes+=(300 1024)
    shift
fi
build=${1:-build/release}
bench="$build/bench/editor_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/^$1 \([0-9.]*\).*/\1/p" "$2"; }
row() {
    printf '%-6s %-7s %8s %8s %8s %8s %9s %9s %9s %7s %7s %9s %9s %9s\n' "$@"
}

# Runs the benchmark on one generated file and prints its row; keeps the result and the file.
measure() {
    local size=$1 kind=$2 file="$work/text-$1-$2.txt" r="$work/result-$1-$2"
    "$bench" --generate "$file" "$size" "$kind"
    "$bench" "$file" > "$r" 2>/dev/null
    grep -q "saved bytes match" "$r" || { echo "saved bytes differ: $size $kind" >&2; exit 1; }
    row "$size" "$kind" "$(field open "$r")" "$(field rot13 "$r")" "$(field save "$r")" \
        "$(field open+rot13+save "$r")" "$(field 'open+rot13+save peak' "$r")" \
        "$(field typing-run-worst "$r")" "$(field typing-end "$r")" "$(field caret-end "$r")" "$(field query-end "$r")" \
        "$(field 'wordwrap longest stall' "$r")" "$(field 'wordwrap then ctrl+end longest stall' "$r")" \
        "$(field 'final peak' "$r")"
}

row size kind open rot13 save total peak-work worst-key type-end caret-end query-end wrap-stall end-stall \
    final-peak
for size in "${sizes[@]}"; do
    for kind in lf crlf mixed utf8; do
        measure "$size" "$kind"
        [[ "$size" == 100 && ( "$kind" == mixed || "$kind" == utf8 ) ]] ||
            rm -f "$work/text-$size-$kind.txt"
    done
done
measure 30 oneline
measure 30 utf8

# Runs vim and tr on one file; prints the ratios against our run of the same file.
compare() {
    local kind=$1 file="$work/text-100-$1.txt"
    cp "$file" "$work/vim-input.txt"
    /usr/bin/time -f '%e %M' -o "$work/vim-time" \
        vim -es -u NONE -i NONE -b -c 'normal! ggg?G' -c "wq! $work/vim-output.txt" \
        "$work/vim-input.txt"
    /usr/bin/time -f '%e %M' -o "$work/tr-time" \
        sh -c "tr 'A-Za-z' 'N-ZA-Mn-za-m' < '$file' > '$work/tr-output.txt'"
    local vim_seconds vim_kb tr_seconds
    read -r vim_seconds vim_kb < "$work/vim-time"
    read -r tr_seconds _ < "$work/tr-time"
    local ours ours_peak ours_10
    ours=$(field open+rot13+save "$work/result-100-$kind")
    ours_peak=$(field 'open+rot13+save peak' "$work/result-100-$kind")
    ours_10=$(field open+rot13+save "$work/result-10-$kind")
    echo
    echo "100 MB $kind, Open -> Rot13 -> Save:"
    echo "  quirlpad ${ours} s, peak ${ours_peak} MB"
    echo "  vim      ${vim_seconds} s, peak $((vim_kb / 1024)) MB"
    echo "  tr       ${tr_seconds} s"
    awk -v o="$ours" -v v="$vim_seconds" -v t="$tr_seconds" -v op="$ours_peak" -v vp="$vim_kb" \
        -v o10="$ours_10" 'BEGIN {
        printf "  time / vim time:      %.2f (target at most 0.25)\n", o / v
        printf "  peak / vim peak:      %.2f (target at most 1.0)\n", op * 1024 / vp
        printf "  time / tr time:       %.1f\n", o / t
        printf "  100 MB / 10 MB time:  %.1f (target at most 12)\n", o / o10
    }'
}
compare mixed
compare utf8

echo
awk -v one="$(field open+rot13+save "$work/result-30-oneline")" \
    -v lines="$(field open+rot13+save "$work/result-30-utf8")" \
    'BEGIN { printf "30 MB as one line / in ordinary lines, Open -> Rot13 -> Save: %.1f (target at most 2)\n", one / lines }'
