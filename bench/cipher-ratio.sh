#!/usr/bin/env bash
# Runs the cipher benchmark and prints each cipher's throughput as a ratio of memcpy's, all
# measured in the same run. Usage: bench/cipher-ratio.sh [build-dir]
set -euo pipefail
build=${1:-build/release}
"$build/bench/cipher_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null \
    | python3 -c '
import json, sys
runs = {b["run_name"]: b["bytes_per_second"] for b in json.load(sys.stdin)["benchmarks"]
        if b.get("aggregate_name") == "median"}
yardstick = runs["BM_Memcpy"]
print(f"memcpy: {yardstick / 2**30:.2f} GiB/s (median of 5)")
for name, rate in runs.items():
    if name != "BM_Memcpy":
        print(f"{name}: {rate / 2**30:.2f} GiB/s = {rate / yardstick:.2f} x memcpy")
'
