#!/usr/bin/env bash
# Builds the fuzz flavour and runs each fuzz target for a fixed time, side by side, from
# the seeds the program's own writers make (and what earlier runs here kept in
# build/fuzz/corpus). Fails when a target finds anything: a crash, a sanitizer's report, a
# check that did not hold, a leak, an input that takes over 10 s; the input is kept in
# build/fuzz/findings, and `build/fuzz/fuzz/<Target> <input>` runs it again.
# Usage: fuzz.sh [seconds-per-target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
shift || true
scripts/build.sh fuzz
build=build/fuzz
seeds=$build/seeds
rm -rf "$seeds"
"$build/fuzz/seed_maker" "$seeds"
# The windows' descriptions are the program's own.
mkdir -p "$seeds/DescriptionFuzz" "$build/findings"
cp src/gui/*.dfm "$seeds/DescriptionFuzz/"

# Each target runs on a core of its own, as many side by side as there are cores; each tells
# how it ended once it has.
fuzz_one() {
    local target=$1 most_bytes=$2 log=$build/$1.log
    mkdir -p "$build/corpus/$target" "$seeds/$target"
    if nice "$build/fuzz/$target" -max_len="$most_bytes" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$build/findings/$target-" "$build/corpus/$target" "$seeds/$target" \
        >"$log" 2>&1; then
        echo "$target: $(grep '^Done' "$log")"
    else
        echo "$target: FOUND something; the end of $log:"
        tail -n 40 "$log"
        return 1
    fi
}

status=0
running=0
while read -r target most_bytes; do
    if [[ $# -gt 0 && " $* " != *" $target "* ]]; then
        continue
    fi
    if [[ $running -ge $(nproc) ]]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    fuzz_one "$target" "$most_bytes" </dev/null &
    running=$((running + 1))
done <"$build/fuzz/targets.txt"
while [[ $running -gt 0 ]]; do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
