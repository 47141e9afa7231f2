#!/usr/bin/env bash
# Runs the cipher benchmark and prints each cipher's time as a ratio of memcpy's time on a
# buffer of the same size, all measured in the same run: lower is better, below 1.00 is faster
# than copying the text once. Pin it to one core to keep other work out of the figures:
#   taskset -c 2 bench/cipher-ratio.sh [build-dir] [benchmark options...]
set -euo pipefail
build=${1:-build/release}
shift || true
ratios=$(cat <<'PY'
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
memcpy = {b["size"]: b for b in runs if b["run_name"].startswith("BM_Memcpy/")}
for size, yardstick in sorted(memcpy.items(), reverse=True):
    rate = yardstick["bytes_per_second"] / 2**30
    print(f"{size / 2**20:g} MiB: memcpy {rate:.2f} GiB/s; time / memcpy's time, lower is better"
          " (medians of 5):")
    for b in runs:
        if b["size"] == size and b is not yardstick:
            name = "/".join(part for part in b["run_name"].split("/") if part != str(int(size)))
            ratio = b["real_time"] / yardstick["real_time"]
            print(f"  {name:34} {ratio:.2f}  ({b['bytes_per_second'] / 2**30:.2f} GiB/s)")
PY
)
"$build/bench/cipher_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json "$@" 2>/dev/null | python3 -c "$ratios"
