#!/usr/bin/env bash
# Runs the end-to-end editor benchmark on generated files of 1, 10 and 100 MB (and 1 GB with
# --gigabyte) with LF, CR LF and mixed line breaks, then does the same Open, Rot13, Save work
# on the mixed 100 MB file with vim and with tr in the same run, and prints the ratios.
# Usage: bench/compare-editors.sh [--gigabyte] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=(1 10 100)
if [[ "${1:-}" == "--gigabyte" ]]; then
    sizes+=(1024)
    shift
fi
build=${1:-build/release}
bench="$build/bench/editor_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/^$1 \([0-9.]*\).*/\1/p" "$2"; }

printf '%-6s %-6s %8s %8s %8s %8s %9s %9s %7s %7s %9s %9s\n' size breaks open rot13 save total \
    peak-work type-end caret-end query-end wrap-stall final-peak
for size in "${sizes[@]}"; do
    for breaks in lf crlf mixed; do
        file="$work/text-$size-$breaks.txt"
        "$bench" --generate "$file" "$size" "$breaks"
        "$bench" "$file" > "$work/result" 2>/dev/null
        grep -q "saved bytes match" "$work/result" || { echo "saved bytes differ: $size $breaks" >&2; exit 1; }
        r="$work/result"
        printf '%-6s %-6s %8s %8s %8s %8s %9s %9s %7s %7s %9s %9s\n' "$size" "$breaks" \
            "$(field open "$r")" "$(field rot13 "$r")" "$(field save "$r")" \
            "$(field open+rot13+save "$r")" "$(field 'open+rot13+save peak' "$r")" \
            "$(field typing-end "$r")" "$(field caret-end "$r")" "$(field query-end "$r")" \
            "$(field 'wordwrap longest stall' "$r")" "$(field 'final peak' "$r")"
        cp "$r" "$work/result-$size-$breaks"
        [[ "$size" == 100 && "$breaks" == mixed ]] || rm -f "$file"
    done
done

file="$work/text-100-mixed.txt"
cp "$file" "$work/vim-input.txt"
/usr/bin/time -f '%e %M' -o "$work/vim-time" \
    vim -es -u NONE -i NONE -b -c 'normal! ggg?G' -c "wq! $work/vim-output.txt" "$work/vim-input.txt"
/usr/bin/time -f '%e %M' -o "$work/tr-time" \
    sh -c "tr 'A-Za-z' 'N-ZA-Mn-za-m' < '$file' > '$work/tr-output.txt'"
read -r vim_seconds vim_kb < "$work/vim-time"
read -r tr_seconds _ < "$work/tr-time"

ours=$(field open+rot13+save "$work/result-100-mixed")
ours_peak=$(field 'open+rot13+save peak' "$work/result-100-mixed")
ours_10=$(field open+rot13+save "$work/result-10-mixed")
echo
echo "100 MB mixed, Open -> Rot13 -> Save:"
echo "  quirlpad ${ours} s, peak ${ours_peak} MB"
echo "  vim      ${vim_seconds} s, peak $((vim_kb / 1024)) MB"
echo "  tr       ${tr_seconds} s"
awk -v o="$ours" -v v="$vim_seconds" -v t="$tr_seconds" -v op="$ours_peak" -v vp="$vim_kb" \
    -v o10="$ours_10" 'BEGIN {
    printf "  time / vim time:      %.2f (target at most 0.25)\n", o / v
    printf "  peak / vim peak:      %.2f (target at most 1)\n", op * 1024 / vp
    printf "  time / tr time:       %.1f\n", o / t
    printf "  100 MB / 10 MB time:    %.1f (target at most 12)\n", o / o10
}'
