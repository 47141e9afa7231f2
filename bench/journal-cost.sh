#!/usr/bin/env bash
# What the journal of unsaved text costs, on a generated 100 MB valid UTF-8 file, all in one run:
# the worst of 10,000 keys typed at the end of the text without and with the journal, restoring
# the file opened, rotated and typed into against opening it, and Open, Rot13, Save (journal on)
# against vim's time and peak memory for the same work.
# Usage: bench/journal-cost.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench="$build/bench/editor_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/text-100-utf8.txt"
"$bench" --generate "$file" 100 utf8

field() { sed -n "s/^$1 \([0-9.]*\).*/\1/p" "$2"; }
"$bench" --no-journal "$file" > "$work/without" 2>/dev/null
"$bench" "$file" > "$work/with" 2>/dev/null
"$bench" --recover "$file" > "$work/recover" 2>/dev/null
cp "$file" "$work/vim-input.txt"
/usr/bin/time -f '%e %M' -o "$work/vim-time" \
    vim -es -u NONE -i NONE -b -c 'normal! ggg?G' -c "wq! $work/vim-output.txt" "$work/vim-input.txt"
read -r vim_seconds vim_kb < "$work/vim-time"

without=$(field typing-run-worst "$work/without")
with=$(field typing-run-worst "$work/with")
ours=$(field open+rot13+save "$work/with")
peak=$(field 'open+rot13+save peak' "$work/with")
echo "worst of 10,000 keys at the end: ${without} ms without the journal, ${with} ms with it (one frame: 16.7 ms)"
echo "restore: $(sed -n 's/^restore //p' "$work/recover"), open $(field open "$work/recover") s; $(grep 'restored bytes' "$work/recover")"
awk -v o="$ours" -v v="$vim_seconds" -v p="$peak" -v k="$vim_kb" 'BEGIN {
    printf "open+rot13+save %.3f s / vim %.2f s = %.2f (target at most 0.25)\n", o, v, o / v
    printf "peak %d MB / vim %d MB = %.2f (target at most 1.0)\n", p, k / 1024, p / (k / 1024) }'
